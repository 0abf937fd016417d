/*
 * Checks scanPurchaseOrders and purchaseOrderGroup. The scan reads each job file's first lines
 * through a JobHeadReader and lists files whose third line starts with "OC", keeping the file
 * index with the cut text. A group is the run of file indexes from just after the previous order's
 * file up to its own. Both read from memory and from a real folder.
 */
#include "orders/purchase_order_index.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/run_time_error.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

// A folder of job files given by their third lines.
JobHeadReader thirdLines(std::vector<std::string> lines) {
    // Gives each file the three-line head with the chosen third line; an index past the list makes
    // at() throw.
    return [lines = std::move(lines)](std::size_t index) {
        return Lines{"A", "0001", lines.at(index)};
    };
}

// Starts from empty entries, since the scan writes into the list it is given.
PurchaseOrderEntries scan(const std::vector<std::string>& line3s) {
    PurchaseOrderEntries entries;
    scanPurchaseOrders(line3s.size(), thirdLines(line3s), entries);
    return entries;
}

// The check is case-sensitive, and a longer line is cut to its first 17 characters.
TEST(PurchaseOrderScanTest, TakesFilesWhoseThirdLineBeginsWithOc) {
    struct Case {
        const char* title;
        std::vector<std::string> line3s;
        PurchaseOrderEntries expected;
    } cases[] = {
        {"no order", {"SKU1", "", "O"}, {}},
        {"lower case is no order", {"oc 1", "Oc 2", "OC 3"}, {{"OC 3", 2}}},
        {"cut to 17 characters", {"OC123456789012345678901234567"}, {{"OC123456789012345", 0}}},
        {"duplicates keep their own file",
         {"x", "OC 77", "y", "OC 77"},
         {{"OC 77", 1}, {"OC 77", 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.line3s), c.expected) << c.title;
}

// Odd indexes are orders, so 2500 files give 1250 entries, and entry k is file 2k+1. Entry 1100 is
// file 2201 and entry 1099 is file 2199, so group 1100 is files 2200 to 2201.
TEST(PurchaseOrderScanTest, HoldsMoreThanAThousandOrders) {
    std::vector<std::string> line3s;
    for (int i = 0; i < 2500; ++i)
        line3s.push_back(i % 2 ? "OC " + std::to_string(i) : "SKU");
    PurchaseOrderEntries entries = scan(line3s);
    ASSERT_EQ(entries.size(), 1250u);
    EXPECT_EQ(entries.back(), (PurchaseOrderEntry{"OC 2499", 2499}));
    EXPECT_EQ(purchaseOrderGroup(entries, 1100), (JobFileRange{2200, 2201}));
}

// The stale entry is gone after the scan, and file 2 lacks a third line, so the scan throws with
// the entries for files 0 and 1 already in place.
TEST(PurchaseOrderScanTest, AShortFileStopsTheScanAndKeepsEarlierEntries) {
    PurchaseOrderEntries entries = {{"OC stale", 9}};
    JobHeadReader reader = [](std::size_t index) {
        return index == 2 ? Lines{"A", "0001"} : Lines{"A", "0001", "OC " + std::to_string(index)};
    };
    EXPECT_THROW(scanPurchaseOrders(4, reader, entries), RunTimeError);
    EXPECT_EQ(entries, (PurchaseOrderEntries{{"OC 0", 0}, {"OC 1", 1}}));
}

// Reads real files. A missing name throws, and a file of two lines throws an error whose full text
// adds the file name to the index message.
TEST(PurchaseOrderScanTest, ReadsTheThirdLinesFromTheFolder) {
    testing::TempFolder folder;
    folder.write("a.001", "A\r\n1\r\nSKU\r\n^XA\r\n");
    folder.write("b.001", "A\r\n1\r\nOC 55\r\n^XA\r\n");
    PurchaseOrderEntries entries;
    scanPurchaseOrders(2, folderHeadReader(folder.path(), {"a.001", "b.001"}), entries);
    EXPECT_EQ(entries, (PurchaseOrderEntries{{"OC 55", 1}}));
    EXPECT_THROW(scanPurchaseOrders(1, folderHeadReader(folder.path(), {"gone.001"}), entries),
                 RunTimeError);
    folder.write("short.001", "A\r\n1\r\n");
    try {
        scanPurchaseOrders(1, folderHeadReader(folder.path(), {"short.001"}), entries);
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.fullText(),
                  "List index out of bounds (2)\nArchivo: short.001 (no tiene línea 3)");
    }
}

// Group 0 starts at file 0, and a later group starts one past the previous entry's file. An index
// past the end, or an empty list, throws.
TEST(PurchaseOrderGroupTest, RunsFromAfterThePreviousOrderToItsOwnFile) {
    PurchaseOrderEntries entries = {{"OC 1", 3}, {"OC 2", 4}, {"OC 1", 9}};
    EXPECT_EQ(purchaseOrderGroup(entries, 0), (JobFileRange{0, 3}));
    EXPECT_EQ(purchaseOrderGroup(entries, 1), (JobFileRange{4, 4}));
    EXPECT_EQ(purchaseOrderGroup(entries, 2), (JobFileRange{5, 9}));
    EXPECT_THROW(purchaseOrderGroup(entries, 3), RunTimeError);
    EXPECT_THROW(purchaseOrderGroup({}, 0), RunTimeError);
}

}  // namespace
}  // namespace zorvik
