#include "print/print_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

#include "jobs/control_escapes.h"
#include "jobs/cp1252.h"
#include "platform/descriptor_io.h"
#include "platform/drive_c.h"
#include "platform/error_text.h"
#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHistoryPath = "C:\\ZORVIK\\historial.tsv";

// The local time to the second. A run asks for it with every job, several times a second: the
// text is made once for each second.
std::string now() {
    thread_local std::time_t madeFor = -1;
    thread_local char text[32];
    std::time_t seconds = std::time(nullptr);
    if (seconds != madeFor) {
        std::tm local{};
        localtime_r(&seconds, &local);
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        madeFor = seconds;
    }
    return text;
}

constexpr std::string_view kFinalStates[] = {"completado", "cancelado", "abortado"};
// Lines written before the server was recorded have one field less.
constexpr std::size_t kFieldCount = 9;
constexpr std::size_t kFieldCountWithoutServer = 8;

// Escaped, so that a tab or a line end inside cannot break the line and every byte comes back.
std::string field(const std::string& text) {
    return escapeControls(text);
}

// A label that went to a port has the port where a spooler's job has its number.
std::string jobIdOrPort(const TakenJob& job) {
    return job.port.empty() ? std::to_string(job.jobId) : job.port;
}

bool isPort(std::string_view text) {
    return !text.empty() && text.size() <= 8 && text.back() == ':';
}

std::string lineOf(const HistoryEntry& entry) {
    const TakenJob& job = entry.job;
    std::string line;
    line.reserve(256);
    // Each field escaped, so that a tab or a line end inside cannot break the line.
    auto addField = [&line](std::string_view text, char after = '\t') {
        appendEscapedControls(line, text);
        line += after;
    };
    addField(entry.time);
    addField(job.printer);
    addField(job.folder);
    addField(job.fileName);
    addField(job.record ? std::to_string(*job.record) : "");
    addField(job.title);
    addField(jobIdOrPort(job));
    addField(entry.state);
    addField(job.server, '\n');
    return line;
}

fs::path rotatedFile(const fs::path& file) {
    return file.parent_path() / "historial.1.tsv";
}

std::string cannotWrite(const fs::path& file, int error) {
    return "No se puede escribir el historial " + textForDisplay(file.string()) + ": " +
           platform::errorText(error) + ". Los trabajos se imprimen, pero no quedan en él.";
}

// Appends `line` on a line of its own: one that a crash cut short (no line end) is ended first.
// `ownEnd`, when given, is where this process's last line ended: a file that still ends there
// ends with that line's end, and its last byte need not be read.
bool appendLine(int fd, std::string line, off_t* ownEnd = nullptr) {
    off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    bool ownLineLast = ownEnd != nullptr && size == *ownEnd;
    if (size > 0 && !ownLineLast && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        line.insert(0, "\n");
    bool written = platform::writeAll(fd, line);
    if (ownEnd != nullptr)
        *ownEnd = written && size >= 0 ? size + static_cast<off_t>(line.size()) : -1;
    return written;
}

// Opens the history for appending, moving it aside first when it has grown past its limit.
// Returns the descriptor, or -1 with `file` set and errno telling why.
int openForAppending(fs::path& file) {
    try {
        file = historyFile();
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (fs::file_size(file, error) > kHistoryLimitBytes && !error)
            fs::rename(file, rotatedFile(file), error);
    } catch (const std::exception&) {
        errno = EINVAL;
        return -1;
    }
    return ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

std::optional<std::string> append(const HistoryEntry& entry) {
    fs::path file;
    int fd = openForAppending(file);
    if (fd < 0)
        return cannotWrite(file, errno);
    bool written = appendLine(fd, lineOf(entry));
    int error = errno;
    ::close(fd);
    if (!written)
        return cannotWrite(file, error);
    return std::nullopt;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;
         line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
    return fields;
}

bool isNumber(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// YYYY-MM-DD HH:MM:SS
bool isTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i])
            return false;
    }
    return true;
}

bool isState(std::string_view text) {
    return text == kTakenState || std::find(std::begin(kFinalStates), std::end(kFinalStates),
                                            text) != std::end(kFinalStates);
}

// The entry of one line; nullopt for a damaged one.
std::optional<HistoryEntry> entryOf(std::string_view line) {
    std::vector<std::string_view> fields = splitTabs(line);
    if ((fields.size() != kFieldCount && fields.size() != kFieldCountWithoutServer) ||
        !isTime(fields[0]) || !(fields[4].empty() || isNumber(fields[4], 9)) ||
        !(isNumber(fields[6], 9) || isPort(fields[6])) || !isState(fields[7])) {
        return std::nullopt;
    }
    HistoryEntry entry;
    entry.time = fields[0];
    entry.job.printer = unescapeControls(fields[1]);
    entry.job.folder = unescapeControls(fields[2]);
    entry.job.fileName = unescapeControls(fields[3]);
    if (!fields[4].empty())
        entry.job.record = std::stoul(std::string(fields[4]));
    entry.job.title = unescapeControls(fields[5]);
    if (isPort(fields[6]))
        entry.job.port = fields[6];
    else
        entry.job.jobId = std::stoi(std::string(fields[6]));
    entry.state = fields[7];
    if (fields.size() == kFieldCount)
        entry.job.server = unescapeControls(fields[8]);
    return entry;
}

void readInto(const fs::path& file, HistoryContents& contents,
              std::map<std::tuple<std::string, std::string, int>, std::size_t>& byJob) {
    std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes)
        return;
    for (std::string_view rest = *bytes; !rest.empty();) {
        std::size_t end = rest.find('\n');
        // Without its line end, a line was cut short by a crash.
        bool cutShort = end == std::string_view::npos;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(cutShort ? rest.size() : end + 1);
        std::optional<HistoryEntry> entry = cutShort ? std::nullopt : entryOf(line);
        if (!entry) {
            ++contents.damagedLines;
            continue;
        }
        std::vector<HistoryEntry>& entries = contents.entries;
        if (!entry->job.port.empty()) {  // no state follows: the port took it whole
            entries.push_back(std::move(*entry));
            continue;
        }
        auto key = std::make_tuple(entry->job.server, entry->job.printer, entry->job.jobId);
        auto known = byJob.find(key);
        if (known != byJob.end() && entry->state != kTakenState) {
            entries[known->second].state = entry->state;
            continue;
        }
        byJob[key] = entries.size();
        entries.push_back(std::move(*entry));
    }
}

}  // namespace

std::optional<std::string> finalStateName(platform::JobState state) {
    switch (state) {
        case platform::JobState::Completed:
            return "completado";
        case platform::JobState::Canceled:
            return "cancelado";
        case platform::JobState::Aborted:
            return "abortado";
        default:
            return std::nullopt;
    }
}

fs::path historyFile() {
    return platform::mapDriveCPath(kHistoryPath);
}

std::optional<std::string> recordTakenJob(const TakenJob& job) {
    return append({now(), job, std::string(kTakenState)});
}

std::optional<std::string> recordJobState(const TakenJob& job, const std::string& state) {
    return append({now(), job, state});
}

HistoryAppender::~HistoryAppender() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::string> HistoryAppender::recordTaken(const TakenJob& job) {
    if (fd_ < 0 && (fd_ = openForAppending(file_)) < 0)
        return cannotWrite(file_, errno);
    if (appendLine(fd_, lineOf({now(), job, std::string(kTakenState)}), &ownEnd_))
        return std::nullopt;
    int error = errno;
    ::close(fd_);
    fd_ = -1;  // opened again for the next job
    return cannotWrite(file_, error);
}

HistoryContents readHistoryContents() {
    HistoryContents contents;
    std::map<std::tuple<std::string, std::string, int>, std::size_t> byJob;
    fs::path file = historyFile();
    readInto(rotatedFile(file), contents, byJob);
    readInto(file, contents, byJob);
    return contents;
}

std::vector<HistoryEntry> readHistory() {
    return readHistoryContents().entries;
}

namespace {

using JobKey = std::tuple<std::string, std::string, int>;

// Looks through the lines of `file` from its last one for the latest job of the folder whose
// lines hold `folderField`, sent as `wanted` asks and not cancelled or aborted. `finalStates`
// carries, from the later lines already seen, the last state of each job whose taking line is
// still to come.
std::optional<std::string> lastSentIn(const fs::path& file, const std::string& folderField,
                                      const std::function<bool(const TakenJob&)>& wanted,
                                      std::map<JobKey, std::string>& finalStates) {
    std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes)
        return std::nullopt;
    std::string_view text = *bytes;
    // A last line without its line end was cut short by a crash.
    std::size_t end = text.rfind('\n');
    while (end != std::string_view::npos) {
        std::size_t start = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        std::string_view line = text.substr(from, end - from);
        end = start;
        if (line.find(folderField) == std::string_view::npos)
            continue;
        std::optional<HistoryEntry> entry = entryOf(line);
        if (!entry)
            continue;
        JobKey key{entry->job.server, entry->job.printer, entry->job.jobId};
        bool port = !entry->job.port.empty();
        if (!port && entry->state != kTakenState) {
            finalStates.try_emplace(key, entry->state);  // the first met is the latest
            continue;
        }
        std::string state = entry->state;
        if (auto later = finalStates.find(key); !port && later != finalStates.end()) {
            state = later->second;
            finalStates.erase(later);  // an earlier job of the same number has states of its own
        }
        if (state != "cancelado" && state != "abortado" && wanted(entry->job))
            return entry->time;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> lastSentTime(const std::string& folder,
                                        const std::function<bool(const TakenJob&)>& wanted) {
    fs::path file = historyFile();
    std::string folderField = '\t' + field(folder) + '\t';
    auto wantedHere = [&](const TakenJob& job) { return job.folder == folder && wanted(job); };
    std::map<JobKey, std::string> finalStates;
    if (std::optional<std::string> time = lastSentIn(file, folderField, wantedHere, finalStates))
        return time;
    return lastSentIn(rotatedFile(file), folderField, wantedHere, finalStates);
}

bool inFolderMatching(const HistoryEntry& entry, const std::string& text) {
    auto lower = [](std::string bytes) {
        std::transform(bytes.begin(), bytes.end(), bytes.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return bytes;
    };
    return lower(entry.job.folder).find(lower(text)) != std::string::npos;
}

std::string historyLine(const HistoryEntry& entry) {
    std::string line = lineOf(entry);
    line.pop_back();
    return line;
}

}  // namespace zorvik
