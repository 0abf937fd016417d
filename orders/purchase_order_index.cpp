#include "orders/purchase_order_index.h"

#include "jobs/run_time_error.h"

namespace zorvik {

namespace {
constexpr std::size_t kHeadLines = 3;
constexpr std::size_t kPurchaseOrderLineIndex = 2;
constexpr std::size_t kEntryLength = 17;
}  // namespace

bool isPurchaseOrderLine(const std::string& line3) {
    return line3.starts_with("OC");
}

std::string purchaseOrderEntryText(const std::string& line3) {
    return line3.substr(0, kEntryLength);
}

JobHeadReader folderHeadReader(std::filesystem::path folder, std::vector<std::string> names) {
    return [folder = std::move(folder), names = std::move(names)](std::size_t index) {
        const std::string& name = lineAt(names, index);
        // A short file is named with the line it lacks.
        return aboutFile(name, [&] {
            Lines head = readFirstLines(folder / name, kHeadLines);
            // Called for its check alone: the value is dropped, and a file of fewer than three
            // lines throws while still inside aboutFile.
            lineAt(head, kPurchaseOrderLineIndex);
            return head;
        });
    };
}

void scanPurchaseOrders(std::size_t jobFileCount, const JobHeadReader& readHead,
                        PurchaseOrderEntries& entries) {
    entries.clear();
    for (std::size_t index = 0; index < jobFileCount; ++index) {
        Lines head = readHead(index);
        const std::string& line3 = lineAt(head, kPurchaseOrderLineIndex);
        if (isPurchaseOrderLine(line3))
            entries.push_back({purchaseOrderEntryText(line3), index});
    }
}

JobFileRange purchaseOrderGroup(const PurchaseOrderEntries& entries, std::size_t row) {
    if (row >= entries.size())
        throw listIndexOutOfBounds(static_cast<long>(row));
    // With entries at file indices 2, 5 and 9, row 0 gives files 0 to 2 and row 1 gives 3 to 5.
    std::size_t first = row == 0 ? 0 : entries[row - 1].fileIndex + 1;
    return {first, entries[row].fileIndex};
}

}  // namespace zorvik
