#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/text_lines.h"

namespace zorvik {

// The two label-gap sensor commands: STX "e" (edge) and STX "r" (reflective).
inline constexpr std::string_view kEdgeSensor =
    "\x02"
    "e";
inline constexpr std::string_view kReflectiveSensor =
    "\x02"
    "r";

// The line to send for `line` when the sensor is changed in the standard run: a line holding
// STX "e" anywhere becomes exactly STX "r"; else one holding STX "r" becomes exactly STX "e";
// any other line is returned unchanged.
std::string swapSensorInLine(const std::string& line);

// The exact form: only lines that are exactly one sensor command are swapped.
void swapExactSensorLines(Lines& lines);
// The other sensor command when `line` is exactly one of the two.
std::optional<std::string_view> otherSensorCommand(std::string_view line);

// A printer-data line that is exactly "@" is sent as an empty line.
inline constexpr std::string_view kBlankLineMarker = "@";
void applyBlankLineMarker(Lines& lines);

// The number of commas in line `index` (from 0); the list-index error for a missing line.
int CountCommas(const Lines& lines, std::size_t index);
// The number of commas in `text`, sixteen bytes at a time (eight without SSE2): the values line
// of a data file may hold millions.
std::size_t countCommas(std::string_view text);
// Where the first `count` commas of `text` stand from position `from` on, into `commas` (made to
// hold `count` of them); text.size() for each of them past the last comma. Looks at 64 bytes at
// a time with few branches, since the short values of a data file put a comma at every few
// bytes, in places no branch predictor can guess.
void findCommas(std::string_view text, std::size_t from, std::size_t count,
                std::vector<std::size_t>& commas);
// The `count` items of `text` that start at position `from`, each ending at the next comma, into
// `items` (made to hold `count` of them); an item that finds no comma ends with the text, and
// those after it are empty. Returns where the item after them starts. Looks for the commas as
// findCommas does.
std::size_t splitAtCommas(std::string_view text, std::size_t from, std::size_t count,
                          std::vector<std::string_view>& items);
// Where the `count`-th comma of `text` from position `from` on stands (count from 1); text.size()
// when there are fewer. Passes over blocks of 64 bytes that hold fewer at a few instructions
// each, so that skipping thousands of records costs little more than their bytes.
std::size_t skipCommas(std::string_view text, std::size_t from, std::size_t count);

}  // namespace zorvik
