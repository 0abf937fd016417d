#pragma once

#include <string>

#include "jobs/text_lines.h"

namespace zorvik {

// The summary line of a job file from its first three lines: label type, "   ,  ", the file
// name, "  ,  ", the first 4 characters of line 2, "  ,  ", the first 15 characters of line 3.
// Throws the list-index error for a missing line.
std::string buildSummaryLine(const Lines& head, const std::string& fileName);

// A job file whose lines 4 and 5 are both non-empty holds data records. A file without a line 4
// has no printer data and throws the list-index error; a file that ends with a non-empty line 4
// is an ordinary one-line label.
bool isDataFile(const Lines& job);
// The lines from the start of a file that isDataFile looks at.
inline constexpr std::size_t kDataFileTestLines = 5;

// The quantity that a job file's own quantity command carries: line 2, or "0001" when empty.
std::string fileQuantity(const Lines& job);

// The old quantity of the prefix-based "Imprime solo" rule: the first three characters of line
// 2, or "0001" when line 2 is empty.
std::string shortFileQuantity(const Lines& job);

}  // namespace zorvik
