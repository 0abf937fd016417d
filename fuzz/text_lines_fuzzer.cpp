// The line reader on any bytes: the lines and the line ends between them give the input back
// byte for byte, joining with CR LF and splitting again gives the same lines, and reading a file
// whole or only its head gives the same lines as splitting its bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "jobs/text_lines.h"

namespace {

using zorvik::Lines;
using zorvik::fuzz::require;

// The length of the line end at `position`: 2 for CR LF, 1 for a bare CR or LF, else 0.
std::size_t lineEndAt(std::string_view bytes, std::size_t position) {
    if (position >= bytes.size())
        return 0;
    if (bytes.substr(position, 2) == "\r\n")
        return 2;
    return bytes[position] == '\r' || bytes[position] == '\n' ? 1 : 0;
}

void checkLinesGiveTheInputBack(std::string_view bytes, const Lines& lines) {
    std::size_t position = 0;
    for (const std::string& line : lines) {
        require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
        require(bytes.substr(position, line.size()) == line, "the lines are the input in order");
        position += line.size();
        std::size_t end = lineEndAt(bytes, position);
        require(end > 0 || position == bytes.size(), "a line stops only at a line end or the end");
        require(end > 0 || !line.empty(), "no empty last line after the last line end");
        position += end;
    }
    require(position == bytes.size(), "every byte is in a line or in a line end");
}

void checkFileReading(std::string_view bytes, const Lines& lines) {
    static const std::filesystem::path file = zorvik::fuzz::processFolder() / "job.001";
    zorvik::fuzz::writeFile(file, bytes);
    require(zorvik::readLines(file) == lines, "reading the file gives its lines");
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3},
                              std::size_t{4}, lines.size(), lines.size() + 1}) {
        Lines head(lines.begin(), lines.begin() + std::min(count, lines.size()));
        require(zorvik::readFirstLines(file, count) == head,
                "reading a file's head gives its first lines");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = zorvik::fuzz::textOf(data, size);
    Lines lines = zorvik::splitLines(bytes);
    checkLinesGiveTheInputBack(bytes, lines);
    require(zorvik::splitLines(zorvik::joinWithCrLf(lines)) == lines,
            "joining with CR LF and splitting again gives the same lines");
    checkFileReading(bytes, lines);
    return 0;
}
