// The purchase-order scan. Input: job files separated by form feeds; they are written to a
// folder and scanned there, and scanned again from their bytes. Both scans find the same entries
// and stop at the same file; an entry is a file's line 3, beginning with "OC", cut to 17
// characters, in file order; the only error is the run-time one; the groups of the entries cover
// the files up to the last entry one after the other.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "jobs/run_time_error.h"
#include "jobs/text_lines.h"
#include "orders/purchase_order_index.h"

namespace {

using zorvik::Lines;
using zorvik::PurchaseOrderEntries;
using zorvik::fuzz::require;

constexpr std::size_t kMaxFiles = 32;

std::vector<std::string_view> filesOf(std::string_view input) {
    std::vector<std::string_view> files;
    while (files.size() + 1 < kMaxFiles) {
        std::size_t end = input.find('\f');
        if (end == std::string_view::npos)
            break;
        files.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    files.push_back(input);
    return files;
}

struct Scan {
    PurchaseOrderEntries entries;
    std::size_t filesRead = 0;
    std::optional<long> missingLine;  // the list index of the error that stopped the scan
};

Scan scan(std::size_t fileCount, const zorvik::JobHeadReader& reader) {
    Scan result;
    auto countingReader = [&](std::size_t index) {
        ++result.filesRead;
        return reader(index);
    };
    try {
        zorvik::scanPurchaseOrders(fileCount, countingReader, result.entries);
    } catch (const zorvik::RunTimeError& error) {
        result.missingLine = error.listIndex().value_or(-1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        require(false, "the scan raises nothing but the run-time error");
    }
    return result;
}

void checkEntries(const std::vector<std::string_view>& files, const PurchaseOrderEntries& entries) {
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const zorvik::PurchaseOrderEntry& entry = entries[row];
        require(entry.fileIndex < files.size(), "an entry names a file of the list");
        require(row == 0 || entries[row - 1].fileIndex < entry.fileIndex, "entries in file order");
        Lines lines = zorvik::splitLines(files[entry.fileIndex]);
        require(lines.size() >= 3 && lines[2].starts_with(entry.text), "the entry is line 3");
        require(entry.text.starts_with("OC") && entry.text.size() <= 17,
                "an entry begins with OC and has at most 17 characters");
        zorvik::JobFileRange group = zorvik::purchaseOrderGroup(entries, row);
        std::size_t first = row == 0 ? 0 : entries[row - 1].fileIndex + 1;
        require(group.first == first && group.last == entry.fileIndex,
                "a group runs from after the previous entry's file to its own");
    }
    try {
        zorvik::purchaseOrderGroup(entries, entries.size());
        require(false, "a missing row raises the list-index error");
    } catch (const zorvik::RunTimeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = zorvik::fuzz::processFolder() / "orders";
        std::filesystem::create_directories(path);
        return path;
    }();
    std::vector<std::string_view> files = filesOf(zorvik::fuzz::textOf(data, size));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        names.push_back("ET" + std::to_string(i) + ".001");
        zorvik::fuzz::writeFile(folder / names.back(), files[i]);
    }

    Scan fromFolder = scan(files.size(), zorvik::folderHeadReader(folder, names));
    Scan fromBytes = scan(files.size(), [&](std::size_t index) {
        Lines lines = zorvik::splitLines(files.at(index));
        lines.resize(std::min<std::size_t>(lines.size(), 3));
        return lines;
    });
    require(fromFolder.entries == fromBytes.entries,
            "a file's head gives the entries its bytes do");
    require(fromFolder.filesRead == fromBytes.filesRead &&
                fromFolder.missingLine == fromBytes.missingLine,
            "both scans stop at the same file");
    if (fromFolder.missingLine) {
        require(fromFolder.missingLine == 2, "a scan stops only at a file without a line 3");
        require(zorvik::splitLines(files[fromFolder.filesRead - 1]).size() < 3,
                "the file that stops the scan has no line 3");
    } else {
        require(fromFolder.filesRead == files.size(), "a scan that does not stop reads every file");
    }
    checkEntries(files, fromFolder.entries);
    return 0;
}
