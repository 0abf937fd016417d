/*
 * Tests the style print. Loading a file and calling selectStyleFiles selects every listed file
 * with the same style and FD value. StylePrintJobs then yields one job per record of each selected
 * file, in file order. Each job writes the work file named for its record, uses its own file's
 * summary line as title and marks the last record of its file; label options reach every job.
 */
#include "distribution/style_print.h"

#include <gtest/gtest.h>

#include "distribution/file_loading.h"
#include "distribution/style_selection.h"
#include "tests/distribution/distribution_folder.h"

namespace zorvik {
namespace {

using testing::distributionFile;
using testing::drain;

class StylePrintTest : public testing::DistributionFolderTest {
  protected:
    // Loads `loaded` and selects the files of its style.
    std::vector<std::string> selectStyleOf(std::size_t loaded) {
        openView();
        loadDistributionFile(view, summary, loaded);
        selectStyleFiles(view);
        return view.selectedNames();
    }

    std::vector<LabelJob> printSelected(const LabelOptions& options = testing::kNoOptions) {
        // Walks the selected files from the view's folder and checks that the walk ran to its end.
        StylePrintJobs jobs(FileWalk(view.files.folder, view.selectedNames()), options);
        std::vector<LabelJob> sent = drain(jobs);
        EXPECT_EQ(jobs.filesLeft(), 0u);
        return sent;
    }
};

TEST_F(StylePrintTest, PrintsEveryRecordOfTheFilesOfTheStyle) {
    // a.001 and c.003 share style S1 and FD value X; b.002 differs in style and d.004 in FD value.
    write("a.001", distributionFile("07,11", "010,24,011,36", {"03:S1", "04^FDX"}));
    write("b.002", distributionFile("07,11", "010,2", {"03:S2", "04^FDX"}));
    write("c.003", distributionFile("07,11", "012,5,013,6", {"03:S1", "04^FDX", "07^FD"}));
    write("d.004", distributionFile("07,11", "010,24", {"03:S1", "04^FDY"}));

    EXPECT_EQ(selectStyleOf(0), (std::vector<std::string>{"a.001", "c.003"}));
    // Selecting a style locks the file list.
    EXPECT_FALSE(view.fileListEnabled);
    std::vector<LabelJob> sent = printSelected();

    ASSERT_EQ(sent.size(), 4u);
    const struct {
        const char* file;
        std::size_t record;
        const char* workFile;
        // Work files are named by record number, so a later file's record 1 rewrites the earlier
        // file's.
        bool endsFile;
    } expected[] = {
        {"a.001", 1, "C:\\LISTBOX12_1.txt", false},
        {"a.001", 2, "C:\\LISTBOX12_2.txt", true},
        {"c.003", 1, "C:\\LISTBOX12_1.txt", false},
        {"c.003", 2, "C:\\LISTBOX12_2.txt", true},
    };
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].fileName, expected[i].file) << i;
        EXPECT_EQ(sent[i].record, expected[i].record) << i;
        ASSERT_EQ(sent[i].workFiles.size(), 1u);
        EXPECT_EQ(sent[i].workFiles[0].windowsPath, expected[i].workFile) << i;
        EXPECT_EQ(sent[i].endsFile, expected[i].endsFile) << i;
        EXPECT_EQ(sent[i].title, std::string("Archivo Seleccionado A   ,  ") + expected[i].file +
                                     "  ,  0001  ,  SKU-1")
            << i;
    }
    // c.003's record 2 is (013,6): the first body line is dropped, the 04 line stays whole and the
    // 07 line gets 013.
    EXPECT_EQ(sent[3].text, "04^FDX\r\n^FD013\r\n");
}

TEST_F(StylePrintTest, LinesOfNoFieldCodeAreSentWhole) {
    // 03, 05 and 99 are not field codes, so those lines stay whole; 00 and 11 lose their codes,
    // the empty line stays and the bare @ is dropped.
    write("a.001", distributionFile("07,11", "010,24",
                                    {"03:S", "00^XA", "05^FO1^FDX", "11^PQ", "", "@", "99^XZ"}));
    // With no field codes, b.002's 07 line stays whole and the file still prints one record; its
    // style S and empty FD value match a.001.
    write("b.002", distributionFile("", "", {"03:S", "00^XA", "07^FD", "", "^XZ"}));
    selectStyleOf(0);
    std::vector<LabelJob> sent = printSelected();

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(splitLines(sent[0].workFiles[0].text),
              (Lines{"03:S", "^XA", "05^FO1^FDX", "^PQ24", "", "99^XZ"}));
    // A file without data lines prints once, with no values.
    EXPECT_EQ(sent[1].record, 1u);
    EXPECT_EQ(splitLines(sent[1].workFiles[0].text), (Lines{"03:S", "^XA", "07^FD", "", "^XZ"}));
}

TEST_F(StylePrintTest, StyleAndFdValueAreComparedEachOnItsOwn) {
    // Joined together, every pair reads ABC; only comparing each value apart keeps b.002 and c.003
    // out.
    write("a.001", distributionFile("07", "010", {"03:AB", "04FDC"}));
    write("b.002", distributionFile("07", "010", {"03:A", "04FDBC"}));
    write("c.003", distributionFile("07", "010", {"03:ABC"}));
    EXPECT_EQ(selectStyleOf(0), std::vector<std::string>{"a.001"});
}

TEST_F(StylePrintTest, AFileWithoutAStyleOrFdLineHasNone) {
    // A missing style or FD line counts as an empty value: b.002 matches neither c.003 nor d.004,
    // only itself.
    write("a.001", distributionFile("07", "010", {"03:A", "04FDC"}));
    write("b.002", distributionFile("07", "010", {}));
    write("c.003", distributionFile("07", "010", {"03:A"}));
    write("d.004", distributionFile("07", "010", {"04FDC"}));
    EXPECT_EQ(selectStyleOf(0), std::vector<std::string>{"a.001"});
    EXPECT_EQ(selectStyleOf(1), std::vector<std::string>{"b.002"});
}

TEST_F(StylePrintTest, OptionsApplyToEveryLabelAndTheMarkerIsBlankedForMonarch) {
    write("a.001", distributionFile("07", "010",
                                    {"00head", "00{B,1,N,0001",
                                     "00\x02"
                                     "e",
                                     "00@"}));
    selectStyleOf(0);
    // With these options the 0001 on the {B line becomes 5, the e after \x02 becomes r and 00@ is
    // sent as an empty line; the first body line is not sent.
    std::vector<LabelJob> sent = printSelected({true, "5", true, PrinterLanguage::Monarch});

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, "{B,1,N,5\r\n\x02r\r\n\r\n");
}

}  // namespace
}  // namespace zorvik
