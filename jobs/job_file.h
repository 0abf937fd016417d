#pragma once

#include <string>

#include "jobs/text_lines.h"

namespace zorvik {

// The summary line of a job file from its first three lines: label type, "   ,  ", the file
// name, "  ,  ", the first 4 characters of line 2, "  ,  ", the first 15 characters of line 3.
// Throws the list-index error for a missing line.
std::string buildSummaryLine(const Lines& head, const std::string& fileName);

// A job file whose lines 4 and 5 are both non-empty holds data records. Line 5 is read only when
// line 4 is not empty, so a file without a line 4, or one that ends with a non-empty line 4 (a
// data file cut short after its field codes), throws the list-index error.
bool isDataFile(const Lines& job);

// The usual form of an ordinary label file: an empty line 4 and printer data from line 5 on. A
// data-file pass sends such a file as the view it was chosen in sends it; every other file that
// holds no data goes through the pass's line-code rules, from line 6 on.
bool holdsPrinterDataFromLine5(const Lines& job);
// The lines from the start of a file that isDataFile looks at.
inline constexpr std::size_t kDataFileTestLines = 5;

// The quantity that a job file's own quantity command carries: line 2, or "0001" when empty.
std::string fileQuantity(const Lines& job);

// The old quantity of the prefix-based "Imprime solo" rule: the first three characters of line
// 2, or "0001" when line 2 is empty.
std::string shortFileQuantity(const Lines& job);

}  // namespace zorvik
