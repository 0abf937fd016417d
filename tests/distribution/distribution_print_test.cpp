/*
 * Drives printDistribution end to end over three job files in a temporary folder, with a recording
 * spooler taking the place of the printer and a second temporary folder taking the place of drive
 * C. Each test loads a file and puts the view in browsing, store or style mode through the same
 * calls the view's boxes use. It then prints and checks the titles and bytes the spooler got, the
 * work file left on drive C, and the state the view returns to.
 */
#include "distribution/distribution_print.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "distribution/file_loading.h"
#include "jobs/run_time_error.h"
#include "tests/distribution/distribution_folder.h"
#include "tests/distribution/recording_spooler.h"

namespace zorvik {
namespace {

using testing::distributionFile;

// Each line opens with a two-character code: 00 lines lose it, 07 lines take the record's first
// value and 11 lines its second, as the expected bytes show.
const Lines kBody = {"00^XA", "07^FD", "11^PQ", "00^XZ"};

// "Imprimir" in the distribution view, sent to a recording spooler.
class DistributionPrintTest : public testing::DistributionFolderTest {
  protected:
    void SetUp() override {
        ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
        // a.001 holds stores 010 and 011, b.002 holds 012 and c.003 holds 011, so store 011 is in
        // a.001 record 2 and c.003 record 1 only.
        write("a.001", distributionFile("07,11", "010,24,011,36", kBody));
        write("b.002", distributionFile("07,11", "012,1", kBody));
        write("c.003", distributionFile("07,11", "011,48", kBody));
        openView();
    }
    void TearDown() override { ::unsetenv("ZORVIK_DRIVE_C"); }

    RunOutcome print() {
        PrintSession session(channel, op);
        return printDistribution(view, summary, testing::kNoOptions, session, op);
    }

    std::vector<std::string> sentTitles() const {
        std::vector<std::string> titles;
        for (const auto& job : spooler.jobs)
            titles.push_back(job.title);
        return titles;
    }

    testing::TempFolder driveC;
    testing::RecordingSpooler spooler;
    RawChannel channel{spooler};
};

TEST_F(DistributionPrintTest, TheStorePrintSendsTheChosenStoreThenReturnsToBrowsing) {
    loadDistributionFile(view, summary, 0);
    view.byStoreChecked = true;
    storeBoxClicked(view, summary, op);
    // Element 2 of a.001 is store 011, so the store print sends a.001 and c.003 and skips b.002.
    view.chosenElement = 2;

    EXPECT_EQ(print(), RunOutcome::Completed);
    EXPECT_EQ(sentTitles(),
              (std::vector<std::string>{"Archivo Seleccionado < IMPRIMIR POR TIENDA:  >",
                                        "Archivo Seleccionado < IMPRIMIR POR TIENDA:  >"}));
    // The spooled text leaves out the first body line and ends with a form feed, while the work
    // file keeps ^XA; VELMOR_1 holds c.003's label because every store job rewrites it.
    EXPECT_EQ(spooler.jobs[0].bytes, "^FD011\r\n^PQ36\r\n^XZ\r\n\x0C");
    EXPECT_EQ(driveC.read("VELMOR_1.txt"), "^XA\r\n^FD011\r\n^PQ48\r\n^XZ\r\n");

    // A completed store print returns to browsing: both boxes are reset, the list is enabled, the
    // elements and summary are cleared and only the loaded file is selected again.
    EXPECT_FALSE(view.byStoreChecked);
    EXPECT_TRUE(view.byStyleVisible);
    EXPECT_TRUE(view.fileListEnabled);
    EXPECT_TRUE(view.elements.empty());
    EXPECT_TRUE(summary.empty());
    EXPECT_EQ(view.selectedNames(), std::vector<std::string>{"a.001"});
}

TEST_F(DistributionPrintTest, AStorePrintStoppedByAnErrorStaysInStoreMode) {
    // b.002 now stops after its field codes, so it fails while being prepared, after a.001 has
    // been sent.
    write("b.002", "A\r\n0001\r\nSKU\r\n07,11\r\n");
    loadDistributionFile(view, summary, 0);
    view.byStoreChecked = true;
    storeBoxClicked(view, summary, op);

    EXPECT_THROW(print(), RunTimeError);
    // An error leaves store mode and the locked list as they were, unlike a completed print.
    EXPECT_EQ(spooler.jobs.size(), 1u);
    EXPECT_TRUE(view.byStoreChecked);
    EXPECT_FALSE(view.fileListEnabled);
}

TEST_F(DistributionPrintTest, BrowsingPrintsTheChosenElementOfTheLoadedFile) {
    loadDistributionFile(view, summary, 0);
    // Record 2 of a.001 gives 011 and 36, and the work file is named for record 2.
    view.chosenElement = 2;

    EXPECT_EQ(print(), RunOutcome::Completed);
    EXPECT_EQ(sentTitles(),
              std::vector<std::string>{"Archivo Seleccionado A   ,  a.001  ,  0001  ,  SKU-1"});
    EXPECT_EQ(driveC.read("VELMOR_2.txt"), "^XA\r\n^FD011\r\n^PQ36\r\n^XZ\r\n");
    EXPECT_EQ(summary.size(), 1u);
}

TEST_F(DistributionPrintTest, TheStylePrintSelectsTheFilesOfTheStyleAndStaysInStyleMode) {
    // b.002 gets a style line, so it no longer matches a.001; kBody has no style or FD line, so
    // c.003 still does.
    write("b.002", distributionFile("07,11", "012,1", {"03:OTRO"}));
    loadDistributionFile(view, summary, 0);
    view.byStyleChecked = true;
    styleBoxClicked(view, summary, op);

    EXPECT_EQ(print(), RunOutcome::Completed);
    // Two records of a.001 plus one of c.003; LISTBOX12_1 was written last by c.003's record 1.
    EXPECT_EQ(spooler.jobs.size(), 3u);
    EXPECT_EQ(view.selectedNames(), (std::vector<std::string>{"a.001", "c.003"}));
    EXPECT_TRUE(view.byStyleChecked);
    EXPECT_FALSE(view.fileListEnabled);
    EXPECT_EQ(driveC.read("LISTBOX12_1.txt"), "^XA\r\n^FD011\r\n^PQ48\r\n^XZ\r\n");
}

TEST_F(DistributionPrintTest, NothingIsSentWithoutAChosenElement) {
    // Three values over two field codes make 1.5 records, so loading b.002 fails and no element is
    // left chosen.
    write("b.002", distributionFile("07,11", "012,1,013", kBody));
    loadDistributionFile(view, summary, 0);
    EXPECT_THROW(loadDistributionFile(view, summary, 1), RunTimeError);

    // Refused rather than thrown: the operator gets a message and nothing reaches the spooler.
    EXPECT_EQ(print(), RunOutcome::Refused);
    EXPECT_TRUE(spooler.jobs.empty());
    EXPECT_EQ(op.messages, std::vector<std::string>{"Seleccione primero un archivo de la lista"});
}

}  // namespace
}  // namespace zorvik
