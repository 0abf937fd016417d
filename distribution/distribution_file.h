#pragma once

#include "jobs/text_lines.h"
#include "orders/data_file.h"

namespace zorvik {

// A distribution file made ready for its labels, taking its lines over. The table of a data file
// holds one record per store; a file without data lines has one record of one field, the first
// items of its lines 4 and 5 (both empty in a well-formed file), so that its one element still
// shows one value. Throws the list-index error for a file of fewer than five lines, and the
// conversion error of readRecordTable when the values do not fill whole records.
PreparedFile prepareDistributionFile(Lines job);

}  // namespace zorvik
