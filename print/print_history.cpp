#include "print/print_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <sstream>

#include "platform/drive_c.h"
#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHistoryPath = "C:\\ZORVIK\\historial.tsv";
constexpr std::string_view kTakenState = "enviado";

std::string now() {
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Tabs and line ends would break the line: they are written as blanks.
std::string field(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

std::string lineOf(const HistoryEntry& entry) {
    const TakenJob& job = entry.job;
    return field(entry.time) + '\t' + field(job.printer) + '\t' + field(job.folder) + '\t' +
           field(job.fileName) + '\t' + (job.record ? std::to_string(*job.record) : "") + '\t' +
           field(job.title) + '\t' + std::to_string(job.jobId) + '\t' + field(entry.state) + '\n';
}

fs::path rotatedFile(const fs::path& file) {
    return file.parent_path() / "historial.1.tsv";
}

void append(const HistoryEntry& entry) {
    try {
        fs::path file = historyFile();
        fs::create_directories(file.parent_path());
        std::error_code error;
        if (fs::file_size(file, error) > kHistoryLimitBytes && !error)
            fs::rename(file, rotatedFile(file), error);
        int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        std::string line = lineOf(entry);
        // A line cut short by a crash has no line end: start on a line of our own.
        off_t size = ::lseek(fd, 0, SEEK_END);
        char last = '\n';
        if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
            line.insert(0, "\n");
        ssize_t written = ::write(fd, line.data(), line.size());
        (void)written;
        ::close(fd);
    } catch (const std::exception&) {
        // The history is a record for the operator; printing goes on without it.
    }
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string item;
    std::istringstream in(line);
    while (std::getline(in, item, '\t'))
        fields.push_back(item);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

void readInto(const fs::path& file, std::vector<HistoryEntry>& entries,
              std::map<std::pair<std::string, int>, std::size_t>& byJob) {
    std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes)
        return;
    std::istringstream in(*bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof())
            break;  // no line end: cut short by a crash
        std::vector<std::string> fields = splitTabs(line);
        if (fields.size() != 8)
            continue;
        HistoryEntry entry;
        entry.time = fields[0];
        entry.job.printer = fields[1];
        entry.job.folder = fields[2];
        entry.job.fileName = fields[3];
        if (!fields[4].empty())
            entry.job.record = std::stoul(fields[4]);
        entry.job.title = fields[5];
        entry.job.jobId = std::atoi(fields[6].c_str());
        entry.state = fields[7];
        auto key = std::make_pair(entry.job.printer, entry.job.jobId);
        auto known = byJob.find(key);
        if (known != byJob.end() && entry.state != kTakenState) {
            entries[known->second].state = entry.state;
            continue;
        }
        byJob[key] = entries.size();
        entries.push_back(std::move(entry));
    }
}

}  // namespace

fs::path historyFile() {
    return platform::mapDriveCPath(kHistoryPath);
}

void recordTakenJob(const TakenJob& job) {
    append({now(), job, std::string(kTakenState)});
}

void recordJobState(const TakenJob& job, const std::string& state) {
    append({now(), job, state});
}

std::vector<HistoryEntry> readHistory() {
    std::vector<HistoryEntry> entries;
    std::map<std::pair<std::string, int>, std::size_t> byJob;
    fs::path file = historyFile();
    readInto(rotatedFile(file), entries, byJob);
    readInto(file, entries, byJob);
    return entries;
}

std::string historyLine(const HistoryEntry& entry) {
    std::string line = lineOf(entry);
    line.pop_back();
    return line;
}

}  // namespace zorvik
