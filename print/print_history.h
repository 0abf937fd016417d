#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "jobs/taken_job.h"

namespace zorvik {

// The print history: one line per job that the spooler took, in the drive-C folder
// ("C:\ZORVIK\historial.tsv"): time, printer, folder, file, record, title, job id, state, tab
// separated. The state is "enviado" when the job is taken; a later line for the same job gives
// its final state ("completado", "cancelado", "abortado") once it is known. Each line is written
// whole with one append, and a line cut short by a crash is ignored when the history is read.
// Past kHistoryLimitBytes the history moves to "historial.1.tsv" (the one before is dropped).
inline constexpr std::size_t kHistoryLimitBytes = 4 * 1024 * 1024;

struct HistoryEntry {
    std::string time;  // local time, YYYY-MM-DD HH:MM:SS
    TakenJob job;
    std::string state;
};

// The history file, mapped into the drive-C folder.
std::filesystem::path historyFile();

// Appends the job just taken. Never throws: the history must not stop a print run.
void recordTakenJob(const TakenJob& job);
// Appends the final state of a job.
void recordJobState(const TakenJob& job, const std::string& state);

// Every job of the history (the rotated file first), oldest first, each with its latest state.
std::vector<HistoryEntry> readHistory();

// One line of the history as the command line prints it.
std::string historyLine(const HistoryEntry& entry);

}  // namespace zorvik
