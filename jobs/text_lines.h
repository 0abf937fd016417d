#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The lines of a text file, without their line ends. Job-file text is 8-bit and kept as bytes.
using Lines = std::vector<std::string>;

// CR LF, a bare LF and a bare CR each end a line; text after the last line end is a last line.
Lines splitLines(std::string_view bytes);

// The first `count` lines of `bytes` (fewer when it has fewer).
Lines firstLinesOf(std::string_view bytes, std::size_t count);

// Calls `onLine` with each line of `bytes` in turn, the lines that splitLines would list, without
// holding them apart.
void forEachLineOf(std::string_view bytes, const std::function<void(std::string_view)>& onLine);

// Every line followed by CR LF.
std::string joinWithCrLf(const Lines& lines);

// Line `index` (from 0); throws the list-index error for a line that does not exist.
const std::string& lineAt(const Lines& lines, std::size_t index);

// Up to `count` characters from position `from` (counted from 1); what the line has, possibly
// nothing, when it is shorter.
std::string charsAt(const std::string& line, std::size_t from, std::size_t count);

// Reads a whole file; throws "Cannot open file" naming `path` when it cannot be read.
Lines readLines(const std::filesystem::path& path);

// Reads a whole file as bytes; throws like readLines.
std::string readBytes(const std::filesystem::path& path);

// Reads the first `count` lines of a file (fewer when the file has fewer), without reading the
// rest of it. Throws like readLines.
Lines readFirstLines(const std::filesystem::path& path, std::size_t count);

// Replaces the file by `lines`, each followed by CR LF, never leaving a half-written file; throws
// "Cannot create file" naming `path` when it cannot be written.
void writeLines(const std::filesystem::path& path, const Lines& lines);

}  // namespace zorvik
