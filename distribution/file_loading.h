#pragma once

#include <cstddef>

#include "distribution/distribution_view.h"
#include "jobs/summary_list.h"

namespace zorvik {

// Loads file `index` (from 0) of the distribution file list, as choosing it in the list does:
// the file is selected alone; the summary list holds its summary line alone; the style label
// shows its style and FD values, and the style print will look for the same style and FD value
// (empty where the file has no such line); the table takes the file's records and the element
// list shows one line per record, the first one chosen; both print boxes show, unticked.
// Throws RunTimeError for a row that does not exist, a file that cannot be read, a file of fewer
// than five lines or values that do not fill whole records. A load that stops leaves no file
// loaded, so nothing of an earlier file can be printed under this one's summary line; what it
// set before the error (summary line, style) stays.
void loadDistributionFile(DistributionView& view, SummaryList& summary, std::size_t index);

}  // namespace zorvik
