/*
 * Tests the store print. StorePrintJobs walks the named files and yields one job per file that
 * holds the store among its first values, with one shared title and work file. assembleStoreLabel
 * builds that label's lines from a body and record table. A file that cannot be read stops the
 * walk with its name in the error.
 */
#include "distribution/store_print.h"

#include <gtest/gtest.h>

#include "distribution/store_label.h"
#include "jobs/run_time_error.h"
#include "tests/distribution/distribution_folder.h"

namespace zorvik {
namespace {

using testing::distributionFile;
using testing::drain;

const std::string kEsc = "\x1B";
// In every file here 07 is the first field and 11 the last, so 07 lines take the store and 11
// lines the second value.
const Lines kStoreBody = {"00" + kEsc + "A", "07" + kEsc + "SSUC:", "11" + kEsc + "Q",
                          "00" + kEsc + "Z"};

class StorePrintTest : public testing::DistributionFolderTest {
  protected:
    StorePrintJobs storePrint(std::vector<std::string> names, const std::string& store) {
        return StorePrintJobs(FileWalk(folder.path(), std::move(names)), store,
                              "< IMPRIMIR POR TIENDA:  >", testing::kNoOptions);
    }
};

TEST_F(StorePrintTest, PrintsTheStoresLabelOfEveryFileThatHasIt) {
    write("a.001", distributionFile("07,11", "009,12,010,24", kStoreBody));
    write("b.002", distributionFile("07,11", "009,12,011,36", kStoreBody));
    write("c.003", distributionFile("07,11", "010,48", kStoreBody));
    // Store 010 is record 2 of a.001, is missing from b.002 and is record 1 of c.003.
    StorePrintJobs jobs = storePrint({"a.001", "b.002", "c.003"}, "010");
    std::vector<LabelJob> sent = drain(jobs);

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].fileName, "a.001");
    EXPECT_EQ(sent[0].record, 2u);
    EXPECT_EQ(sent[1].fileName, "c.003");
    EXPECT_EQ(sent[1].record, 1u);
    for (const LabelJob& job : sent) {
        EXPECT_EQ(job.title, "Archivo Seleccionado < IMPRIMIR POR TIENDA:  >");
        ASSERT_EQ(job.workFiles.size(), 1u);
        // The store print always names its work file VELMOR_1, whatever the record.
        EXPECT_EQ(job.workFiles[0].windowsPath, "C:\\VELMOR_1.txt");
    }
    // The sent text skips the first body line, which the work file keeps.
    EXPECT_EQ(sent[0].text, kEsc + "SSUC:010\r\n" + kEsc + "Q24\r\n" + kEsc + "Z\r\n");
    // The work file is overwritten by every job: the third file's label is what stays in it.
    EXPECT_EQ(splitLines(sent[1].workFiles[0].text),
              (Lines{kEsc + "A", kEsc + "SSUC:010", kEsc + "Q48", kEsc + "Z"}));
    EXPECT_EQ(jobs.filesLeft(), 0u);
}

TEST_F(StorePrintTest, EachFileStartsWithoutASecondValue) {
    write("a.001", distributionFile("07,11", "010,24", kStoreBody));
    // b.002 opens with a last-field line before any store line: it stays Q: rather than carrying
    // a.001's 24, and only the line after S:010 gets 36.
    write("b.002", distributionFile("07,11", "010,36", {"11Q:", "07S:", "11Q:"}));
    StorePrintJobs jobs = storePrint({"a.001", "b.002"}, "010");
    std::vector<LabelJob> sent = drain(jobs);

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(splitLines(sent[1].workFiles[0].text), (Lines{"Q:", "S:010", "Q:36"}));
}

TEST_F(StorePrintTest, AFileThatCannotBePreparedStopsThePrintWhereItStands) {
    write("a.001", distributionFile("07,11", "010,24", kStoreBody));
    write("b.002", "A\r\n0001\r\nSKU\r\n07,11\r\n");
    StorePrintJobs jobs = storePrint({"a.001", "b.002", "c.003"}, "010");
    // a.001 goes through; b.002 has no values line, so the second call to next throws.
    ASSERT_TRUE(jobs.next());
    try {
        jobs.next();
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.fullText(),
                  "List index out of bounds (4)\nArchivo: b.002 (no tiene línea 5)");
    }
    // The failing file and c.003, which is never reached, still count as left.
    EXPECT_EQ(jobs.filesLeft(), 2u);
}

TEST(StoreLabelTest, FillsTheLinesOfTheFirstAndLastFieldsForTheStore) {
    const struct {
        // The first field's line takes the store once per record that holds it, and the last
        // field's line takes the second value of the last such record. Lines of a middle field
        // lose only their code, and a closing quotation mark stays last. AB, an empty line and a
        // bare @ stay whole, while 00@ is dropped.
        const char* title;
        RecordTable table;
        Lines body;
        Lines label;
    } cases[] = {
        {"the store in record 2: its first value and its second",
         {{"07", "09", "11"}, {"010", "24", "X", "011", "36", "Y"}, 2},
         {"07" + kEsc + "SSUC:", "11" + kEsc + "Q"},
         {kEsc + "SSUC:011", kEsc + "Q36"}},
        {"a middle field takes no value and is read by its line code",
         {{"07", "09", "11"}, {"011", "36", "Y"}, 1},
         {"09M:", "07S:", "11Q:"},
         {"M:", "S:011", "Q:36"}},
        {"the value goes before a closing quotation mark",
         {{"07", "11"}, {"011", "36"}, 1},
         {"07S\"", "11Q \""},
         {"S011\"", "Q 36\""}},
        {"one line per record of the store, the last one's second value after them",
         {{"07", "11"}, {"011", "1", "012", "2", "011", "3"}, 3},
         {"07S:", "11Q:"},
         {"S:011", "S:011", "Q:3"}},
        {"a first-field line without the store is read by its line code",
         {{"07", "11"}, {"012", "2"}, 1},
         {"07S:", "11Q:", "AB", "", "@", "00@"},
         {"S:", "Q:", "AB", "", "@"}},
        {"a single field is first and last: two lines, the second without a value",
         {{"07"}, {"011", "012"}, 2},
         {"07S:"},
         {"S:011", "S:"}},
    };
    // Every case looks for store 011.
    for (const auto& c : cases)
        EXPECT_EQ(assembleStoreLabel(c.body, c.table, "011"), c.label) << c.title;
}

}  // namespace
}  // namespace zorvik
