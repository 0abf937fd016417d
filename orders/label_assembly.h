#pragma once

#include <cstddef>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The two passes that print data files: the chosen purchase-order group, then the files still
// selected in the job-file list.
enum class PrintPass { PurchaseOrder, SelectedFiles };

// The label of record `record` (from 1), built line by line from the body. For each line, code =
// its first two characters and rest = what follows them:
// - code "00": rest;
// - else for every field code equal to code, in field order: rest followed by the field's value,
//   or, when rest ends in a quotation mark, the value put in front of that mark;
// - else code "01" to "13" or "99": rest;
// - else the line "@": nothing;
// - else the whole line; an empty line only in the purchase-order pass.
Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    PrintPass pass);

}  // namespace zorvik
