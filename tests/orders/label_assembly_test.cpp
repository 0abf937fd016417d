/*
 * Checks how assembleLabel turns body lines into label lines for one record. It strips a line's
 * leading code, and each field code appends that record's value. A lone "@" is dropped, and empty
 * lines are kept only in the purchase-order pass. Both passes run every table case.
 */
#include "orders/label_assembly.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Each case gives a body and the lines expected from record 2 in each of the two passes.
struct AssemblyCase {
    const char* title;
    Lines body;
    Lines purchaseOrderPass;
    Lines selectedFilesPass;
};

// Field codes FD, 05 and FD again (a code may stand twice); record 2 is {"v1", "v2", "v3"}.
const RecordTable kRecords = {{"FD", "05", "FD"}, {"u1", "u2", "u3", "v1", "v2", "v3"}, 2};

TEST(LabelAssemblyTest, EachLineCodeYieldsItsLines) {
    const AssemblyCase cases[] = {
        {"00 yields the rest, even an empty one", {"00^XA", "00"}, {"^XA", ""}, {"^XA", ""}},
        {"a field code appends its value, once per matching field",
         {"FD^FO10,10^FD"},
         {"^FO10,10^FDv1", "^FO10,10^FDv3"},
         {"^FO10,10^FDv1", "^FO10,10^FDv3"}},
        {"value goes before a closing quotation mark",
         {"FDTEXT \"", "FD\""},
         {"TEXT v1\"", "TEXT v3\"", "v1\"", "v3\""},
         {"TEXT v1\"", "TEXT v3\"", "v1\"", "v3\""}},
        {"a field code wins over the fixed code", {"05W:"}, {"W:v2"}, {"W:v2"}},
        {"fixed codes yield the rest",
         {"01A", "06B", "13C", "99D"},
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
        {"a line without a code stays whole",
         {"14X", "^XZ", "X", "fd"},
         {"14X", "^XZ", "X", "fd"},
         {"14X", "^XZ", "X", "fd"}},
        {"a lone marker is dropped, a coded one is kept",
         {"@", "00@", " @"},
         {"@", " @"},
         {"@", " @"}},
        {"an empty line only in the purchase-order pass",
         {"00a", "", "00b"},
         {"a", "", "b"},
         {"a", "b"}},
    };
    // Only the empty-line case differs between the passes; for every other case both expected
    // lists match.
    for (const AssemblyCase& c : cases) {
        EXPECT_EQ(assembleLabel(c.body, kRecords, 2, PrintPass::PurchaseOrder), c.purchaseOrderPass)
            << c.title;
        EXPECT_EQ(assembleLabel(c.body, kRecords, 2, PrintPass::SelectedFiles), c.selectedFilesPass)
            << c.title;
    }
}

// Here "00" is also field code 1, yet "00a" still gives "a" and not "ax", while "01b" takes field
// 2's value and gives "by".
TEST(LabelAssemblyTest, TheRestOnlyCodeNeverTakesAValue) {
    RecordTable records = {{"00", "01"}, {"x", "y"}, 1};
    EXPECT_EQ(assembleLabel({"00a", "01b"}, records, 1, PrintPass::PurchaseOrder),
              (Lines{"a", "by"}));
}

// With two fields, record 1 takes values a and b and record 2 takes c and d, so each label shows
// only its own record.
TEST(LabelAssemblyTest, EachRecordTakesItsOwnValues) {
    RecordTable records = {{"F1", "F2"}, {"a", "b", "c", "d"}, 2};
    Lines body = {"00head", "F1x=", "F2y="};
    EXPECT_EQ(assembleLabel(body, records, 1, PrintPass::SelectedFiles),
              (Lines{"head", "x=a", "y=b"}));
    EXPECT_EQ(assembleLabel(body, records, 2, PrintPass::SelectedFiles),
              (Lines{"head", "x=c", "y=d"}));
}

// With an empty table, "05b" falls back to the fixed code and gives "b", and "FDc" has no code, so
// it stays whole; the "@" is dropped.
TEST(LabelAssemblyTest, AFileWithoutDataGoesThroughTheSameLineCodes) {
    EXPECT_EQ(assembleLabel({"00a", "05b", "FDc", "@"}, RecordTable{}, 1, PrintPass::PurchaseOrder),
              (Lines{"a", "b", "FDc"}));
}

}  // namespace
}  // namespace zorvik
