/*
 * Tests the folder-browsing flow of MainState. openFolder lists a folder's job files, select marks
 * some of them, and refreshSummary rebuilds the summary lines and the control header from the
 * selected files. Each fixture writes a control file and three job files, then opens the folder,
 * so every test starts from a listed folder with nothing selected. The tests fix the sort order,
 * the label-run boundaries, what is left after a RunTimeError thrown partway through a refresh,
 * the exact-match switch to distribution mode, and how a folder change resets the view and the
 * working directory.
 */
#include "session/browsing.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

const char* kControl =
    "0042\r\n2\r\n3\r\n4\r\nACME LABELS\r\nConfirm:   1234567890\r\n"
    "Etiquetas: 100 etiquetas\r\nFecha:     12/12/2026\r\nZEBRA\r\n^PQ\r\n";

class FolderBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("job.lsf", kControl);
        folder.write("one.001", "B1\r\n0001\r\nSKU-ONE\r\n^XA\r\n");
        folder.write("two.002", "A2\r\n12\r\n\r\n^XA\r\n");
        folder.write("three.003", "B3\r\n0003\r\nOC 123\r\n^XA\r\n");
        // Every helper below indexes the listed names, so a folder that fails to open stops the
        // test here.
        ASSERT_TRUE(openFolder(state, folder.path()));
    }

    // Marks each named file by its position in jobFiles.names. Names that are not listed are
    // ignored, and nothing is ever deselected, so tests clear selected first when they need an
    // exact set.
    void select(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            for (std::size_t i = 0; i < state.folder.jobFiles.names.size(); ++i) {
                if (state.folder.jobFiles.names[i] == name)
                    state.folder.jobFiles.selected[i] = true;
            }
        }
    }

    std::vector<std::string> summaryLines() const {
        std::vector<std::string> lines;
        for (const SummaryEntry& entry : state.summary)
            lines.push_back(entry.line);
        return lines;
    }

    // Returns the RunTimeError text, or an empty string when refreshSummary did not throw. Any
    // other exception type still escapes and fails the test.
    std::string runTimeMessage() {
        try {
            refreshSummary(state);
        } catch (const RunTimeError& error) {
            return error.what();
        }
        return "";
    }

    testing::TempFolder folder;
    MainState state;
};

TEST_F(FolderBrowserTest, SortsByTypeAndMarksEachChangeOfLabelStock) {
    select({"one.001", "two.002", "three.003"});
    refreshSummary(state);
    EXPECT_EQ(summaryLines(), (std::vector<std::string>{
                                  "A   ,  two.002  ,  12  ,  ",
                                  "B   ,  one.001  ,  0001  ,  SKU-ONE",
                                  "B   ,  three.003  ,  0003  ,  OC 123",
                              }));
    EXPECT_EQ(state.summary[0].fileName, "two.002");
    // Index 0 is the only A, so it ends a run. Index 1 is followed by another B, so it does not.
    // Index 2 is the last entry, so it does.
    EXPECT_TRUE(state.summary.endsLabelRun(0));
    EXPECT_FALSE(state.summary.endsLabelRun(1));
    EXPECT_TRUE(state.summary.endsLabelRun(2));
    EXPECT_EQ(state.control.header.customer, "0042");
    EXPECT_EQ(state.control.header.confirmation, "1234567890");
    EXPECT_EQ(state.control.header.printerLanguage, "ZEBRA");
    EXPECT_TRUE(state.control.widgetsVisible);
    EXPECT_EQ(state.control.path, folder.path() / "job.lsf");
}

TEST_F(FolderBrowserTest, DeselectingTheLastFileEmptiesSummaryAndHeader) {
    select({"one.001"});
    refreshSummary(state);
    // Progress is set by hand to show that an empty selection resets it to 0, along with the
    // header and the widgets.
    state.printProgress = 100;
    state.folder.jobFiles.selected.assign(state.folder.jobFiles.names.size(), false);
    refreshSummary(state);
    EXPECT_TRUE(state.summary.empty());
    EXPECT_EQ(state.control.header.customer, "");
    EXPECT_FALSE(state.control.widgetsVisible);
    EXPECT_EQ(state.printProgress, 0);
}

TEST_F(FolderBrowserTest, UnreadableFileKeepsTheLinesBuiltBeforeIt) {
    folder.write("four.004", "A4\r\n");  // too short for a header
    // Opening the folder again lists four.004, which was written after SetUp.
    ASSERT_TRUE(openFolder(state, folder.path() / "."));
    select({"one.001", "two.002", "four.004"});
    // Files are read in list order: four.004 comes first and stops the refresh.
    EXPECT_EQ(runTimeMessage(), "List index out of bounds (1)");
    // four.004 failed before any line was added, so nothing from the two readable files is kept.
    EXPECT_TRUE(state.summary.empty());

    state.folder.jobFiles.selected.assign(state.folder.jobFiles.names.size(), false);
    select({"one.001", "three.003"});
    // three.003 is still listed but is gone from disk, so opening it fails after one.001's line is
    // built.
    std::filesystem::remove(folder.path() / "three.003");
    EXPECT_EQ(runTimeMessage(), "Cannot open file " + (folder.path() / "three.003").string());
    EXPECT_EQ(summaryLines(), std::vector<std::string>{"B   ,  one.001  ,  0001  ,  SKU-ONE"});
    EXPECT_EQ(state.control.header.customer, "");  // not refreshed
}

TEST_F(FolderBrowserTest, MissingControlFileFailsAfterTheSummaryIsComplete) {
    std::filesystem::remove(folder.path() / "job.lsf");
    // Opening the parent and then the folder again lists it without job.lsf.
    ASSERT_TRUE(openFolder(state, folder.path().parent_path()));
    ASSERT_TRUE(openFolder(state, folder.path()));
    select({"one.001", "two.002"});
    // Both summary lines are built and sorted before the control file is read, and the read then
    // fails on an empty list at index 0. widgetsVisible is already set by that point.
    EXPECT_EQ(runTimeMessage(), "List index out of bounds (0)");
    EXPECT_EQ(state.summary.size(), 2u);
    EXPECT_EQ(state.summary[0].fileName, "two.002");
    EXPECT_TRUE(state.control.widgetsVisible);
}

TEST_F(FolderBrowserTest, DistributionSupplierSwitchesTheViewOnlyOnAnExactMatch) {
    struct Case {
        const char* supplier;
        bool switches;
    } cases[] = {{"TENIS VELMOR", true}, {"TENIS VELMOR ", false}, {"tenis velmor", false}};
    for (const Case& c : cases) {
        folder.write("job.lsf", std::string("0150\r\n2\r\n3\r\n4\r\n") + c.supplier +
                                    "\r\n6\r\n7\r\n8\r\nDATAMAX\r\n");
        ASSERT_TRUE(openFolder(state, folder.path()));
        select({"one.001"});
        refreshSummary(state);
        EXPECT_EQ(state.mode == BrowsingMode::Distribution, c.switches) << c.supplier;
        EXPECT_EQ(state.summary.empty(), c.switches) << c.supplier;
        EXPECT_EQ(state.orders.enabled, !c.switches);
    }
    // Reopening any folder returns to standard mode, hides the style label and enables the order
    // box again.
    ASSERT_TRUE(openFolder(state, folder.path()));  // any folder change: standard mode again
    EXPECT_EQ(state.mode, BrowsingMode::Standard);
    EXPECT_FALSE(state.distribution.styleLabelVisible);
    EXPECT_TRUE(state.orders.enabled);
}

TEST_F(FolderBrowserTest, FolderChangeListsFilesAndFollowsTheWorkingFolder) {
    folder.write("sub/x.001", "C\r\n1\r\n2\r\n");
    folder.write("sub/pack.zvk", "");
    // Both by-store flags are set first so the test can show that a folder change clears them.
    state.distribution.byStoreVisible = state.distribution.byStoreChecked = true;
    ASSERT_TRUE(openFolder(state, folder.path() / "sub"));
    // pack.zvk is not listed as a job file, yet expansion is enabled in this folder.
    EXPECT_EQ(state.folder.jobFiles.names, std::vector<std::string>{"x.001"});
    EXPECT_TRUE(state.folder.expansionEnabled);
    EXPECT_FALSE(state.distribution.byStoreVisible);
    EXPECT_FALSE(state.distribution.byStoreChecked);
    EXPECT_EQ(std::filesystem::current_path(), folder.path() / "sub");
    // A folder that does not exist returns false and leaves both the current folder and the
    // working directory unchanged.
    EXPECT_FALSE(openFolder(state, folder.path() / "nowhere"));
    EXPECT_EQ(state.folder.current, folder.path() / "sub");
}

}  // namespace
}  // namespace zorvik
