/*
 * Builds one store's label from a file's body and record table. assembleLabel walks the body and
 * hands each coded line to a StoreFieldLines callback, which fills field lines from the records
 * whose store field equals the store. The callback remembers the second value of the last matching
 * record, so a later line of the last field code repeats it. storeRecord separately finds the
 * store's first record.
 */
#include "distribution/store_label.h"

#include <functional>

#include "distribution/distribution_label.h"
#include "orders/label_assembly.h"

namespace zorvik {

namespace {

constexpr std::size_t kSecondValueField = 2;

// The field lines of one store label, with the second value that they carry from line to line.
class StoreFieldLines {
  public:
    StoreFieldLines(const RecordTable& table, const std::string& store)
        : table_(table), store_(store) {}

    // Returns false when no case applied, and assembleLabel then reads the line as plain text. A
    // first-field line with no record of the store returns false, unless its code is also the last
    // field code.
    bool operator()(std::string_view code, const std::string& rest, Lines& label) {
        const std::vector<std::string>& codes = table_.fieldCodes;
        bool handled = false;
        for (std::size_t field = 1; field <= codes.size(); ++field) {
            if (codes[field - 1] != code)
                continue;
            if (code == codes.front() && addStoreLines(field, rest, label))
                handled = true;
            if (code == codes.back()) {
                label.push_back(withFieldValue(rest, secondValue_));
                handled = true;
            }
        }
        return handled;
    }

  private:
    // One line per record of the store; returns whether there was any.
    bool addStoreLines(std::size_t field, const std::string& rest, Lines& label) {
        bool found = false;
        for (std::size_t record = 1; record <= table_.recordCount; ++record) {
            if (table_.value(kStoreField, record) != store_)
                continue;
            label.push_back(withFieldValue(rest, table_.value(field, record)));
            // With fewer than two fields there is no second value, so it becomes empty. When
            // several records match, the last one's value is the one kept.
            secondValue_ = table_.fieldCodes.size() >= kSecondValueField
                               ? std::string(table_.value(kSecondValueField, record))
                               : std::string();
            found = true;
        }
        return found;
    }

    const RecordTable& table_;
    const std::string& store_;
    std::string secondValue_;
};

}  // namespace

std::optional<std::size_t> storeRecord(const RecordTable& table, const std::string& store) {
    // Checked before any lookup, since a table without field codes has no store value at
    // kStoreField to compare.
    if (table.fieldCodes.empty())
        return std::nullopt;
    for (std::size_t record = 1; record <= table.recordCount; ++record) {
        if (table.value(kStoreField, record) == store)
            return record;
    }
    return std::nullopt;
}

Lines assembleStoreLabel(const Lines& body, const RecordTable& table, const std::string& store) {
    StoreFieldLines storeFields(table, store);
    return assembleLabel(body, std::ref(storeFields), kStoreLabelRules);
}

}  // namespace zorvik
