/*
 * Checks the test print. readTextTable splits a CRLF text file into rows and comma-separated
 * cells, and testPrintLabel fills the printer template with one row's cells. TestPrintJobs turns
 * each row after the first into a label job whose text is also written as the work file
 * C:\VELMOR.TXT.
 */
#include "tools/test_print.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

// The ESC byte that starts each printer command in the template.
const std::string kEsc = "\x1B";

TEST(TestPrintTest, ATextFileFillsOneRowPerLineAndACellPerComma) {
    testing::TempFolder folder;
    folder.write("valores.inf", "A,,B\r\nx\r\n,\r\n");
    TextTable table = readTextTable(folder.path() / "valores.inf");
    // Empty cells are kept, so a row made of one comma gives two cells, and a missing file throws.
    EXPECT_EQ(table, (TextTable{{"A", "", "B"}, {"x"}, {"", ""}}));
    EXPECT_THROW(readTextTable(folder.path() / "none.inf"), RunTimeError);
}

TEST(TestPrintTest, EachRowAfterTheFirstIsOneLabelOfTheTemplateAndItsValues) {
    TextTable table = {{"names"},
                       {"c0", "c1", "c2", "DATE", "c4", "NK2", "SUC:011", "BAR", "DESC", "STYLE",
                        "9", "24", "c12"},
                       {"short"}};
    // Whatever the row holds, a label has exactly one line per template line.
    Lines label = testPrintLabel(table, 1);
    ASSERT_EQ(label.size(), testPrintTemplate().size());
    EXPECT_EQ(label[0], "\x02");
    EXPECT_EQ(label[5], kEsc + "H660" + kEsc + "V240" + kEsc + "B101080BAR");  // "01": column 7
    EXPECT_EQ(label[9],
              kEsc + "H820" + kEsc + "V105" + kEsc + "L0102" + kEsc + "S150.00");  // "05": 13
    EXPECT_EQ(label[17], kEsc + "Q24");  // "11": column 11
    // Row 2 has a single cell, so column 11 is empty and the line ends at "Q".
    EXPECT_EQ(testPrintLabel(table, 2)[17],
              kEsc + "Q");  // a short row: its missing cells are empty
    EXPECT_EQ(testPrintLabel(table, 3)[17], kEsc + "Q");  // past the last row: empty, no error

    TestPrintJobs jobs(table);
    // Three rows give two files because the first row is not a label.
    EXPECT_EQ(jobs.filesLeft(), 2u);
    std::optional<LabelJob> first = jobs.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, joinWithCrLf(label));
    EXPECT_EQ(first->workFiles.at(0).windowsPath, "C:\\VELMOR.TXT");
    EXPECT_EQ(first->workFiles.at(0).text, joinWithCrLf(label));
    ASSERT_TRUE(jobs.next());
    EXPECT_FALSE(jobs.next());  // no label for the row past the last
}

}  // namespace
}  // namespace zorvik
