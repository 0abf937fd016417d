#pragma once

#include <cstddef>
#include <string>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The element list's line for record `record` (from 1): "Elemeto ( " + record + " )   ===>   "
// followed by each of the record's values, in field order, each followed by three blanks.
std::string elementLine(const RecordTable& table, std::size_t record);

// One element line per record of the table.
Lines elementLines(const RecordTable& table);

}  // namespace zorvik
