#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/taken_job.h"
#include "platform/spooler.h"

namespace zorvik {

// The print history: one line per job that the spooler took, in the drive-C folder
// ("C:\ZORVIK\historial.tsv"): time, printer, folder, file, record, title, job id (or the
// port that took it), state, print server (HOST:PORT; lines of older versions end before it), tab
// separated, control characters and backslashes escaped as the command line shows them (\x09,
// \\), so that every name keeps its bytes. The state is "enviado" when the job is taken; a later
// line for the same job gives its final state ("completado", "cancelado", "abortado") once it is
// known. Each line is written whole with one append, starting on a line of its own after a line
// cut short by a crash; such a line, and any other that is damaged, is skipped when the history
// is read.
// Past kHistoryLimitBytes the history moves to "historial.1.tsv" (the one before is dropped).
inline constexpr std::size_t kHistoryLimitBytes = 4 * 1024 * 1024;

inline constexpr std::string_view kTakenState = "enviado";

// The history's word for a job that has ended ("completado", "cancelado", "abortado"); nullopt
// for one that has not.
std::optional<std::string> finalStateName(platform::JobState state);

struct HistoryEntry {
    std::string time;  // local time, YYYY-MM-DD HH:MM:SS
    TakenJob job;
    std::string state;
};

// The history file, mapped into the drive-C folder.
std::filesystem::path historyFile();

// Appends the job just taken. Never throws: the history must not stop a print run. When the
// line cannot be written, returns why, for the operator ("No se puede escribir el historial
// ...").
std::optional<std::string> recordTakenJob(const TakenJob& job);

// recordTakenJob for the jobs of one run, through one open history file (opened, and moved aside
// when past its limit, at the first job), so that each job costs one append.
class HistoryAppender {
  public:
    HistoryAppender() = default;
    ~HistoryAppender();
    HistoryAppender(const HistoryAppender&) = delete;
    HistoryAppender& operator=(const HistoryAppender&) = delete;

    std::optional<std::string> recordTaken(const TakenJob& job);

  private:
    int fd_ = -1;
    off_t ownEnd_ = -1;  // where the last line written through fd_ ended
    std::filesystem::path file_;
};
// Appends the final state of a job; the same.
std::optional<std::string> recordJobState(const TakenJob& job, const std::string& state);

struct HistoryContents {
    std::vector<HistoryEntry> entries;
    std::size_t damagedLines = 0;  // skipped: cut short, a field that cannot be read, other bytes
};

// Every job of the history (the rotated file first), oldest first, each with its latest state.
HistoryContents readHistoryContents();
std::vector<HistoryEntry> readHistory();
// When the latest job of `folder` for which `wanted` holds was taken, among those not cancelled
// or aborted (by the states that readHistory gives them); nullopt when none was. The history is
// read from its end, and only the lines that name the folder are parsed: a print start asks this
// of a history of megabytes.
std::optional<std::string> lastSentTime(const std::string& folder,
                                        const std::function<bool(const TakenJob&)>& wanted);

// Whether the entry's folder holds `text`, regardless of case, as the history window filters.
bool inFolderMatching(const HistoryEntry& entry, const std::string& text);

// One line of the history as the command line prints it: as stored, control characters escaped.
std::string historyLine(const HistoryEntry& entry);

}  // namespace zorvik
