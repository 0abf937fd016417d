/*
 * Drives the selected-files pass through a print session on temporary folders. Record 1 of a
 * Monarch file goes to the serial port through a batch file, started after a delay by the
 * SerialPortHandOff. Later records go to the recording spooler. The tests check when each start
 * comes and what record 1's work file holds then, plus the spooled bytes, the selection left
 * afterwards and the operator's message.
 */
#include "orders/selected_files_pass.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "jobs/folder_browser.h"
#include "print/print_session.h"
#include "tests/distribution/recording_spooler.h"
#include "tests/printrun/recording_operator.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The hand-off delay before the batch file is started.
constexpr milliseconds kDelay(100);

// Every job file of a folder selected (a MONARCH one unless a test says otherwise), printed
// through a session on a spooler that takes every job.
class SelectedFilesPassTest : public ::testing::Test {
  protected:
    // Points drive C at a temporary folder, so the batch file and work files are written there and
    // can be read back.
    void SetUp() override { ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1); }

    // Each file has one field, F1, a title line "00T" and a Monarch line that takes F1's value, so
    // n values make n records.
    void write(const std::string& name, const std::string& values) {
        jobs.write(name, "A\r\n1\r\nS\r\nF1\r\n" + values + "\r\n00T\r\nF1{B,1,N,\r\n");
    }

    // Selects every file, then runs the pass. The start callback records when it was called and
    // what record 1's work file then held, so a later file's overwrite would show.
    RunOutcome print() {
        EXPECT_TRUE(enterFolder(folder, jobs.path()));
        folder.jobFiles.selected.assign(folder.jobFiles.names.size(), true);
        started = Clock::now();
        LabelOptions options = {false, "", false, language};
        auto start = [this](const std::filesystem::path& batchFile) {
            EXPECT_EQ(batchFile, driveC.path() / "ZvkBat.bat");
            starts.push_back({Clock::now() - started, driveC.read("LISTBOX12_1.txt")});
        };
        SelectedFilesPassJobs pass(folder, control, printOptions, options, "",
                                   SerialPortHandOff(start, delay));
        PrintSession session(channel, op, {&folder.jobFiles, nullptr, nullptr, ""});
        return session.run(pass);
    }

    // One batch-file start seen by the test.
    struct Start {
        Clock::duration after;  // since the run began
        std::string recordOne;  // what the work file of record 1 held then
    };

    testing::TempFolder jobs;
    testing::TempFolder driveC;
    FolderFiles folder;
    ControlFileView control;
    PrintOptions printOptions;
    testing::RecordingSpooler spooler;
    RawChannel channel{spooler};
    testing::RecordingOperator op;
    milliseconds delay = kDelay;
    PrinterLanguage language = PrinterLanguage::Monarch;
    Clock::time_point started;
    std::vector<Start> starts;
};

// Each file's first value goes out through the batch file, at least one delay and then two delays
// after the run begins. Its second value goes to the spooler without the title and with a form
// feed. The selection is cleared once both are sent.
TEST_F(SelectedFilesPassTest, EachFileStartsItsBatchFileWhenDueAndBeforeTheNextFileReplacesIt) {
    write("a.001", "a1,a2");
    write("b.001", "b1,b2");
    ASSERT_EQ(print(), RunOutcome::Completed);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].recordOne, "T\r\n{B,1,N,a1\r\n");
    EXPECT_EQ(starts[1].recordOne, "T\r\n{B,1,N,b1\r\n");
    EXPECT_GE(starts[0].after, kDelay);
    EXPECT_GE(starts[1].after, 2 * kDelay);
    ASSERT_EQ(spooler.jobs.size(), 2u);
    EXPECT_EQ(spooler.jobs[0].bytes, "{B,1,N,a2\r\n\f");
    EXPECT_EQ(spooler.jobs[1].bytes, "{B,1,N,b2\r\n\f");
    EXPECT_FALSE(folder.jobFiles.anySelected());
}

// Stopping while the start waits still leaves the batch file written, but nothing is sent, so the
// file stays selected and the message counts it as unsent.
TEST_F(SelectedFilesPassTest, AStopBeforeTheStartLeavesTheFileToPrint) {
    write("a.001", "a1");
    delay = std::chrono::minutes(10);
    op.stopAfterRedraws = 2;  // the hand-off went out; the start waits
    EXPECT_EQ(print(), RunOutcome::Stopped);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(driveC.read("ZvkBat.bat"), "copy C:\\LISTBOX12_1.TXT /b com1:\r\n");
    EXPECT_EQ(folder.jobFiles.selectedNames(), std::vector<std::string>{"a.001"});
    EXPECT_EQ(op.messages,
              std::vector<std::string>{"Impresión detenida: 0 archivo(s) enviado(s), 1 sin enviar "
                                       "(siguen seleccionados)."});
}

// With Zebra, no record goes to the serial port, so all three go to the spooler. Each job holds
// its own values, not leftovers of the longer label before it. The work file of record 2 keeps the
// title line, and all jobs share one title.
TEST_F(SelectedFilesPassTest, EachLabelHoldsItsOwnBytesWhateverTheLabelBeforeIt) {
    // Each label is written over the room of the one before it: a shorter label after a longer
    // one, and a longer one after it.
    language = PrinterLanguage::Zebra;
    jobs.write("a.001",
               "A\r\n1\r\nS\r\nF1,F2\r\n"
               "a-rather-long-first-value,x,b,y,c-the-longest-value-of-the-three,z"
               "\r\n00T\r\nF1^FD\r\nF2^FE\r\n");
    ASSERT_EQ(print(), RunOutcome::Completed);
    ASSERT_EQ(spooler.jobs.size(), 3u);
    EXPECT_EQ(spooler.jobs[0].bytes, "^FDa-rather-long-first-value\r\n^FEx\r\n\f");
    EXPECT_EQ(spooler.jobs[1].bytes, "^FDb\r\n^FEy\r\n\f");
    EXPECT_EQ(spooler.jobs[2].bytes, "^FDc-the-longest-value-of-the-three\r\n^FEz\r\n\f");
    EXPECT_EQ(driveC.read("LISTBOX12_2.txt"), "T\r\n^FDb\r\n^FEy\r\n");
    for (const testing::RecordingSpooler::Job& job : spooler.jobs)
        EXPECT_EQ(job.title, spooler.jobs[0].title);
    EXPECT_NE(spooler.jobs[0].title.find("Archivo Seleccionado"), std::string::npos);
}

}  // namespace
}  // namespace zorvik
