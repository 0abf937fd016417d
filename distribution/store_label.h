#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The field whose value names a record's store.
inline constexpr std::size_t kStoreField = 1;

// The first record (from 1) whose first value is `store`; nullopt when the table has none.
std::optional<std::size_t> storeRecord(const RecordTable& table, const std::string& store);

// The store label of one file: its body with the lines "00", the fixed codes, "@" and the lines
// of no field code read as for any label, and the field lines filled for `store`:
// - a line of the first field code yields one line for every record of the store, with that
//   record's value of the field, and remembers the record's second value (empty with one field);
// - a line of the last field code yields one line with the second value remembered last, empty
//   before any line of the first field code in this file;
// - a line of another field code takes no value and is read as a line of no field code.
// With a single field, a line of its code is both first and last and yields both lines.
Lines assembleStoreLabel(const Lines& body, const RecordTable& table, const std::string& store);

}  // namespace zorvik
