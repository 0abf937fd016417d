#include "jobs/text_lines.h"

#include "jobs/run_time_error.h"
#include "platform/files.h"

namespace zorvik {

namespace {

// Splits `bytes` into at most `limit` lines.
Lines splitAtMost(std::string_view bytes, std::size_t limit) {
    Lines lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size() && lines.size() < limit) {
        char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size() && lines.size() < limit)
        lines.emplace_back(bytes.substr(start));
    return lines;
}

}  // namespace

Lines splitLines(std::string_view bytes) {
    return splitAtMost(bytes, bytes.size() + 1);
}

std::string joinWithCrLf(const Lines& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

const std::string& lineAt(const Lines& lines, std::size_t index) {
    if (index >= lines.size())
        throw listIndexOutOfBounds(static_cast<long>(index));
    return lines[index];
}

std::string charsAt(const std::string& line, std::size_t from, std::size_t count) {
    if (from < 1 || from > line.size())
        return {};
    return line.substr(from - 1, count);
}

Lines readLines(const std::filesystem::path& path) {
    std::optional<std::string> bytes = platform::readWholeFile(path);
    if (!bytes)
        throw cannotOpenFile(path.string());
    return splitLines(*bytes);
}

Lines readFirstLines(const std::filesystem::path& path, std::size_t count) {
    // Counts line ends as the chunks arrive, so a long file is scanned once.
    std::size_t scanned = 0;
    std::size_t lineEnds = 0;
    auto holdsEnough = [&](std::string_view bytes) {
        while (scanned < bytes.size() && lineEnds < count) {
            char c = bytes[scanned];
            if (c == '\n') {
                ++lineEnds;
            } else if (c == '\r') {
                bool lastByte = scanned + 1 == bytes.size();
                if (lastByte && lineEnds + 1 < count)
                    return false;  // a LF may follow
                ++lineEnds;
                if (!lastByte && bytes[scanned + 1] == '\n')
                    ++scanned;
            }
            ++scanned;
        }
        return lineEnds >= count;
    };
    std::optional<std::string> head = platform::readFileHead(path, holdsEnough);
    if (!head)
        throw cannotOpenFile(path.string());
    return splitAtMost(*head, count);
}

void writeLines(const std::filesystem::path& path, const Lines& lines) {
    if (!platform::replaceFile(path, joinWithCrLf(lines)))
        throw cannotCreateFile(path.string());
}

}  // namespace zorvik
