// "Reenviar" through a real cupsd: only the labels that did not reach the printer are sent again,
// each from its own folder, so that no label prints twice.
#include <gtest/gtest.h>

#include "print/delivery_tracker.h"
#include "session/resend.h"
#include "tests/printrun/print_run_fixture.h"

namespace zorvik {
namespace {

using testing::controlFile;
using testing::PrintRunFixture;

// Follows every job that the spooler took, as the window's delivery watch does.
class FollowingOperator : public testing::RecordingOperator {
  public:
    void jobTaken(const TakenJob& job) override { taken.push_back(job); }
    std::vector<TakenJob> taken;
};

class ResendTest : public testing::PrintBedTest {
  protected:
    // Prints the selection of `run` while the queue is stopped, so that every job waits there.
    std::vector<TakenJob> printHeld(PrintRunFixture& fixture) {
        FollowingOperator op;
        EXPECT_EQ(printSelectedFiles(fixture.state, *fixture.channels, op), RunOutcome::Completed);
        return op.taken;
    }

    // What "Reenviar" does with the jobs followed: cancels those still waiting, then sends again
    // those known not to have printed.
    void resend(const std::vector<TakenJob>& followed) {
        DeliveryTracker tracker;
        for (const TakenJob& job : followed)
            tracker.add(job);
        tracker.update(*run->spooler);
        ResendPlan plan = planResend(tracker, *run->spooler);
        resendLabels(run->state.options, *run->spooler, resendOp, plan.labels,
                     std::move(plan.notSent));
    }

    testing::RecordingOperator resendOp;
};

TEST_F(ResendTest, ADataFileSendsAgainOnlyTheRecordThatWasLost) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("d.001", "A\r\n1\r\nS\r\nF1\r\nr1,r2,r3\r\n00T\r\nF1^FD\r\n");
    run->select();
    bed->disable("labels", "sin papel");
    std::vector<TakenJob> taken = printHeld(*run);
    ASSERT_EQ(taken.size(), 3u);
    bed->cancelJob(taken[1].jobId);  // record 2 never reaches the printer
    bed->enable("labels");
    ASSERT_EQ(arrived(2), (std::vector<std::string>{"^FDr1\r\n\f", "^FDr3\r\n\f"}));
    bed->waitUntilFinished(taken[2].jobId);

    resend(taken);
    EXPECT_EQ(arrived(3), (std::vector<std::string>{"^FDr1\r\n\f", "^FDr3\r\n\f", "^FDr2\r\n\f"}));
    EXPECT_TRUE(resendOp.messages.empty()) << ::testing::PrintToString(resendOp.messages);
    for (const auto& job : bed->jobs("labels"))
        bed->waitUntilFinished(job.id);
    EXPECT_EQ(labels->arrivedJobs().size() - alreadyArrived, 3u);  // nothing more once all ended
}

TEST_F(ResendTest, FilesOfTwoFoldersAreSentAgainEachFromItsOwnFolder) {
    PrintRunFixture other(*bed, "labels");
    for (PrintRunFixture* fixture : {run.get(), &other})
        fixture->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("x.001", "A\r\n1\r\nS\r\n\r\nFIRST\r\n");
    other.jobs.write("x.001", "A\r\n1\r\nS\r\n\r\nSECOND\r\n");
    bed->disable("labels");
    run->select();
    std::vector<TakenJob> taken = printHeld(*run);
    other.select();
    for (const TakenJob& job : printHeld(other))
        taken.push_back(job);
    ASSERT_EQ(taken.size(), 2u);

    resend(taken);  // both wait at the stopped queue: cancelled, then sent again
    for (const TakenJob& job : taken)
        EXPECT_EQ(bed->job(job.jobId)->state, "canceled");
    bed->enable("labels");
    EXPECT_EQ(arrived(2), (std::vector<std::string>{"FIRST\r\n\f", "SECOND\r\n\f"}));
    for (const auto& job : bed->jobs("labels"))
        bed->waitUntilFinished(job.id);
    EXPECT_EQ(labels->arrivedJobs().size() - alreadyArrived, 2u);
}

TEST_F(ResendTest, ALabelThatCannotBeMadeAgainIsNamedAndNotSent) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("d.001", "A\r\n1\r\nS\r\nF1\r\nr1,r2\r\n00T\r\nF1^FD\r\n");
    run->jobs.write("gone.001", "A\r\n1\r\nS\r\n\r\nGONE\r\n");
    run->select();
    bed->disable("labels");
    std::vector<TakenJob> taken = printHeld(*run);
    ASSERT_EQ(taken.size(), 3u);
    // The data file lost its second record and the other file is gone.
    run->jobs.write("d.001", "A\r\n1\r\nS\r\nF1\r\nr1\r\n00T\r\nF1^FD\r\n");
    std::filesystem::remove(run->jobs.path() / "gone.001");
    resend({taken[1], taken[2]});
    bed->enable("labels");
    EXPECT_EQ(arrived(1), std::vector<std::string>{"^FDr1\r\n\f"});
    ASSERT_EQ(resendOp.messages.size(), 1u);
    const std::string& message = resendOp.messages[0];
    EXPECT_NE(message.find("d.001 (registro 2): el archivo ya no es el que se imprimió"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("gone.001: Cannot open file"), std::string::npos) << message;
}

}  // namespace
}  // namespace zorvik
