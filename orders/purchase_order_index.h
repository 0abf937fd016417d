#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jobs/text_lines.h"

namespace zorvik {

// One purchase order found in a folder: the text shown in the purchase-order list and the index
// (from 0) in the job-file list of the file that carries it.
struct PurchaseOrderEntry {
    std::string text;
    std::size_t fileIndex = 0;

    bool operator==(const PurchaseOrderEntry&) const = default;
};

// In job-file order, duplicates kept: two files of one order give two entries.
using PurchaseOrderEntries = std::vector<PurchaseOrderEntry>;

// The first and last job-file index of a purchase-order group, both included.
struct JobFileRange {
    std::size_t first = 0;
    std::size_t last = 0;

    bool operator==(const JobFileRange&) const = default;
};

// Line 3 of a job file names a purchase order when it begins with "OC" (case-sensitive).
bool isPurchaseOrderLine(const std::string& line3);

// The entry text of a purchase-order line: its first 17 characters.
std::string purchaseOrderEntryText(const std::string& line3);

// The first lines of job file `index` of the list; at least three when the file has them.
using JobHeadReader = std::function<Lines(std::size_t index)>;

// Reads the first three lines of each file from `folder`; "Cannot open file" for a file that
// cannot be read.
JobHeadReader folderHeadReader(std::filesystem::path folder, std::vector<std::string> names);

// Replaces `entries` by one entry for every file, of the first `jobFileCount`, whose line 3 is a
// purchase-order line. A file without a line 3 throws the list-index error, and an error of
// the reader passes through; the entries found before the failing file stay in `entries`.
void scanPurchaseOrders(std::size_t jobFileCount, const JobHeadReader& readHead,
                        PurchaseOrderEntries& entries);

// The job files of the order in row `row` (from 0) of the list: from the file after the
// previous entry's file (from 0 for the first row) up to this entry's file. The list-index
// error for a row that does not exist.
JobFileRange purchaseOrderGroup(const PurchaseOrderEntries& entries, std::size_t row);

}  // namespace zorvik
