/*
 * Scans a distribution file's lines once, in order, and takes its style and FD value through
 * valueAfter. Later lines overwrite earlier ones. The caption restarts at each style line, so it
 * keeps only the FD values that come after the last style line.
 */
#include "distribution/file_style.h"

#include <optional>
#include <string_view>

namespace zorvik {

namespace {

constexpr std::size_t kMaxValueLength = 20;
constexpr const char* kCaptionBeforeStyle = "ESTILO: ";
constexpr const char* kCaptionBeforeFdValue = "   ";

// The text after the first `mark` of a line coded `code`; nullopt for any other line.
std::optional<std::string> valueAfter(const std::string& line, std::string_view code,
                                      std::string_view mark) {
    if (!line.starts_with(code))
        return std::nullopt;
    std::size_t found = line.find(mark);
    if (found == std::string::npos)
        return std::nullopt;
    // substr keeps at most kMaxValueLength characters after the mark, and a mark at the line's end
    // gives an empty value; for example "03 A:LONGSTYLE" yields "LONGSTYLE".
    return line.substr(found + mark.size(), kMaxValueLength);
}

}  // namespace

FileStyle readFileStyle(const Lines& job) {
    FileStyle result;
    for (const std::string& line : job) {
        if (std::optional<std::string> style = valueAfter(line, "03", ":")) {
            result.style = *style;
            result.caption = kCaptionBeforeStyle + *style;
        } else if (std::optional<std::string> fdValue = valueAfter(line, "04", "FD")) {
            result.fdValue = *fdValue;
            result.caption += kCaptionBeforeFdValue + *fdValue;
        }
    }
    return result;
}

}  // namespace zorvik
