#include "jobs/text_lines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "jobs/run_time_error.h"
#include "platform/files.h"

namespace zorvik {

namespace {

// Where the next CR or LF at or after `from` stands, the size of `bytes` when none does. Each
// character is looked for on its own, so that a long line is passed over at memchr's pace; the
// last place found for each is kept for the next call.
class LineEndFinder {
  public:
    explicit LineEndFinder(std::string_view bytes) : bytes_(bytes) {}

    std::size_t next(std::size_t from) {
        return std::min(find('\r', nextCr_, from), find('\n', nextLf_, from));
    }

  private:
    std::size_t find(char c, std::size_t& cached, std::size_t from) {
        if (from >= bytes_.size())
            return bytes_.size();
        if (cached < from || cached == kUnknown) {
            const void* found = std::memchr(bytes_.data() + from, c, bytes_.size() - from);
            cached = found ? static_cast<const char*>(found) - bytes_.data() : bytes_.size();
        }
        return cached;
    }

    static constexpr std::size_t kUnknown = std::string_view::npos;
    std::string_view bytes_;
    std::size_t nextCr_ = kUnknown;
    std::size_t nextLf_ = kUnknown;
};

// Calls `onLine(start, size)` for each of the first `limit` lines of `bytes`; returns how many.
template <typename OnLine>
std::size_t forEachLine(std::string_view bytes, std::size_t limit, OnLine onLine) {
    LineEndFinder lineEnds(bytes);
    std::size_t count = 0;
    std::size_t start = 0;
    std::size_t i = 0;
    while (count < limit && (i = lineEnds.next(start)) < bytes.size()) {
        char c = bytes[i];
        onLine(start, i - start);
        ++count;
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size() && count < limit) {
        onLine(start, bytes.size() - start);
        ++count;
    }
    return count;
}

// Splits `bytes` into at most `limit` lines.
Lines splitAtMost(std::string_view bytes, std::size_t limit) {
    // A few first lines (a summary line's three) are read for every file: room for them at once.
    constexpr std::size_t kFewLines = 8;
    Lines lines;
    if (limit <= kFewLines)
        lines.reserve(limit);
    forEachLine(bytes, limit, [&](std::size_t start, std::size_t size) {
        lines.emplace_back(bytes.substr(start, size));
    });
    return lines;
}

// Splits a whole file. A line that makes up at least half of the file (the values line of a
// large data file) takes over the file's buffer instead of being copied, so that the file is
// held once.
Lines splitTakingBuffer(std::string bytes) {
    struct Span {
        std::size_t index, start, size;
    };
    std::optional<Span> dominant;  // at most one line can hold half of the file
    Lines lines;
    std::string_view view(bytes);
    forEachLine(view, view.size() + 1, [&](std::size_t start, std::size_t size) {
        if (size > 0 && size * 2 >= view.size()) {
            dominant = Span{lines.size(), start, size};
            lines.emplace_back();
        } else {
            lines.emplace_back(view.substr(start, size));
        }
    });
    if (dominant) {
        bytes.resize(dominant->start + dominant->size);
        bytes.erase(0, dominant->start);
        lines[dominant->index] = std::move(bytes);
    }
    return lines;
}

// What readLines reads before it looks for a long line.
constexpr std::size_t kHeadSize = 64 * 1024;

// Where the lines that `head` holds whole end: just past its last line end that is known to be
// whole (a CR at its very end may be the first half of a CR LF).
std::size_t endOfWholeLines(std::string_view head) {
    if (head.size() < 2)
        return 0;
    std::size_t lineEnd = head.find_last_of("\r\n", head.size() - 2);
    if (lineEnd == std::string_view::npos)
        return 0;
    return lineEnd + (head[lineEnd] == '\r' && head[lineEnd + 1] == '\n' ? 2 : 1);
}

}  // namespace

Lines splitLines(std::string_view bytes) {
    return splitAtMost(bytes, bytes.size() + 1);
}

Lines firstLinesOf(std::string_view bytes, std::size_t count) {
    return splitAtMost(bytes, count);
}

void forEachLineOf(std::string_view bytes, const std::function<void(std::string_view)>& onLine) {
    forEachLine(bytes, bytes.size() + 1,
                [&](std::size_t start, std::size_t size) { onLine(bytes.substr(start, size)); });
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

std::string readBytes(const std::filesystem::path& path) {
    std::optional<std::string> bytes = platform::readWholeFile(path);
    if (!bytes)
        throw cannotOpenFile(path.string());
    return std::move(*bytes);
}

Lines readLines(const std::filesystem::path& path) {
    platform::FileReader reader(path);
    std::string head;
    if (reader.isOpen() && reader.sizeHint() < kHeadSize) {
        if (!reader.readToEnd(head))
            throw cannotOpenFile(path.string());
        return splitTakingBuffer(std::move(head));
    }
    long count = reader.isOpen() ? 1 : -1;
    while (count > 0 && head.size() < kHeadSize)
        count = reader.readChunk(head, kHeadSize - head.size());
    if (count < 0)
        throw cannotOpenFile(path.string());
    if (count == 0)
        return splitTakingBuffer(std::move(head));
    // A longer file: the line that runs on past the head starts a buffer of its own, so that the
    // values line of a large data file, which follows a few short lines, is read straight into
    // the buffer that it keeps.
    std::size_t wholeLines = endOfWholeLines(head);
    std::string rest = head.substr(wholeLines);
    head.resize(wholeLines);
    if (!reader.readToEnd(rest))
        throw cannotOpenFile(path.string());
    Lines lines = splitLines(head);
    Lines restLines = splitTakingBuffer(std::move(rest));
    lines.insert(lines.end(), std::make_move_iterator(restLines.begin()),
                 std::make_move_iterator(restLines.end()));
    return lines;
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
