/*
 * Checks the readers of a job file's header. buildSummaryLine lays out type, name, quantity and
 * SKU from the first three lines. isDataFile and holdsPrinterDataFromLine5 classify a file by its
 * fourth and fifth lines. fileQuantity and shortFileQuantity read the second line. A missing line
 * raises RunTimeError with its index.
 */
#include "jobs/job_file.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

// Each field is joined by "  ,  ". The type keeps one character followed by three spaces, the
// quantity keeps four characters and the SKU fifteen. For example, "000500" gives "0005" and
// "SKU-1234567890123456" gives "SKU-12345678901".
TEST(SummaryLineTest, LaysOutTypeNameQuantityAndSku) {
    struct Case {
        Lines head;
        const char* name;
        const char* line;
    } cases[] = {
        {{"A123", "0001", "SKU-1234567890123456"},
         "LABEL1.001",
         "A   ,  LABEL1.001  ,  0001  ,  SKU-12345678901"},
        {{"B", "12", ""}, "b.001", "B   ,  b.001  ,  12  ,  "},
        {{"", "", ""}, "c.0", "   ,  c.0  ,    ,  "},
        {{"\xe9", "000500", "OC 77"}, "d.012", "\xe9   ,  d.012  ,  0005  ,  OC 77"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildSummaryLine(c.head, c.name), c.line);
}

TEST(SummaryLineTest, ShortHeaderRaisesTheListIndexError) {
    try {
        // With only two header lines, reading index 2 (the SKU line) throws.
        buildSummaryLine({"A", "0001"}, "x.001");
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    }
}

TEST(DataFileTest, NeedsLinesFourAndFive) {
    // A data file needs a non-empty fourth line and a non-empty fifth line.
    EXPECT_TRUE(isDataFile({"A", "1", "S", "F1,F2", "v1,v2", "00body"}));
    EXPECT_FALSE(isDataFile({"A", "1", "S", "", "v1"}));
    EXPECT_FALSE(isDataFile({"A", "1", "S", "", ""}));
    EXPECT_FALSE(isDataFile({"A", "1", "S", ""}));  // line 5 is not read
    EXPECT_FALSE(isDataFile({"A", "1", "S", "F1", ""}));
    // Fewer than four lines throws instead of returning false.
    EXPECT_THROW(isDataFile({"A", "1", "S"}), RunTimeError);
    // Field codes on the last line: a data file cut short, not a label.
    try {
        isDataFile({"A", "1", "S", "F1,F2"});
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (4)");
    }
}

TEST(DataFileTest, OnlyAnEmptyLineFourBeforePrinterDataIsTheUsualOrdinaryForm) {
    // True only for an empty fourth line followed by a non-empty fifth one.
    EXPECT_TRUE(holdsPrinterDataFromLine5({"A", "1", "S", "", "^XA"}));
    EXPECT_FALSE(holdsPrinterDataFromLine5({"A", "1", "S", "", "", "00^XA"}));
    EXPECT_FALSE(holdsPrinterDataFromLine5({"A", "1", "S", ""}));
    EXPECT_FALSE(holdsPrinterDataFromLine5({"A", "1", "S", "F1", ""}));
    EXPECT_FALSE(holdsPrinterDataFromLine5({"A", "1", "S", "F1", "v"}));
}

TEST(FileQuantityTest, EmptyLineTwoStandsForOneLabel) {
    // An empty second line is read as a quantity of one.
    EXPECT_EQ(fileQuantity({"A", "", "S"}), "0001");
    EXPECT_EQ(fileQuantity({"A", "0005", "S"}), "0005");
    // shortFileQuantity keeps the first three characters, so "0005" gives "000", while an empty
    // line still gives "0001".
    EXPECT_EQ(shortFileQuantity({"A", "0005", "S"}), "000");
    EXPECT_EQ(shortFileQuantity({"A", "", "S"}), "0001");
    EXPECT_EQ(shortFileQuantity({"A", "7", "S"}), "7");
}

}  // namespace
}  // namespace zorvik
