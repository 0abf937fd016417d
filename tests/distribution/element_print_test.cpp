/*
 * Checks that ElementPrintJobs, built over the selected file and the loaded record table, yields a
 * single job for the chosen record of that file. The job's title carries the summary line, and its
 * work file is named for the record number.
 */
#include "distribution/element_print.h"

#include <gtest/gtest.h>

#include "distribution/file_loading.h"
#include "tests/distribution/distribution_folder.h"

namespace zorvik {
namespace {

using testing::distributionFile;
using testing::drain;

const std::string kEsc = "\x1B";

class ElementPrintTest : public testing::DistributionFolderTest {};

TEST_F(ElementPrintTest, PrintsTheChosenRecordOfTheLoadedFile) {
    // The records are (009,12), (010,24) and (011,36), so record 3 fills the 07 and 11 lines with
    // 011 and 36.
    write("tienda.001",
          distributionFile("07,11", "009,12,010,24,011,36",
                           {"00" + kEsc + "A", "07" + kEsc + "SSUC:", "11" + kEsc + "Q", "",
                            "05TEXTO", "00@", "@", "14" + kEsc + "Z"}));
    openView();
    loadDistributionFile(view, summary, 0);

    ElementPrintJobs jobs(FileWalk(view.files.folder, view.selectedNames()), view.table, 3,
                          summary.front().line, testing::kNoOptions);
    EXPECT_EQ(jobs.filesLeft(), 1u);
    std::vector<LabelJob> sent = drain(jobs);
    EXPECT_EQ(jobs.filesLeft(), 0u);

    ASSERT_EQ(sent.size(), 1u);
    const LabelJob& job = sent[0];
    EXPECT_EQ(job.fileName, "tienda.001");
    EXPECT_EQ(job.record, 3u);
    EXPECT_EQ(job.title, "Archivo Seleccionado A   ,  tienda.001  ,  0001  ,  SKU-1");
    // The sent text leaves out the first body line and the bare @ line; 05TEXTO loses its code,
    // 00@ becomes empty and the 14 line stays whole.
    EXPECT_EQ(job.text,
              kEsc + "SSUC:011\r\n" + kEsc + "Q36\r\n\r\nTEXTO\r\n\r\n14" + kEsc + "Z\r\n");
    ASSERT_EQ(job.workFiles.size(), 1u);
    EXPECT_EQ(job.workFiles[0].windowsPath, "C:\\VELMOR_3.txt");
    EXPECT_EQ(splitLines(job.workFiles[0].text), (Lines{kEsc + "A", kEsc + "SSUC:011", kEsc + "Q36",
                                                        "", "TEXTO", "", "14" + kEsc + "Z"}));
    // An element print keeps both the summary line and the file's selection.
    EXPECT_FALSE(job.dropsSummaryLine);
    EXPECT_FALSE(job.unselectsFile);
}

}  // namespace
}  // namespace zorvik
