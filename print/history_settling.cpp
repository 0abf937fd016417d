/*
 * Reads the history once, keeps the spooler jobs of the spooler's own server that still have
 * "enviado" as their latest state, and groups them by printer. Then it fetches one job list per
 * printer and appends a final-state line for each listed job that has ended.
 */
#include "print/history_settling.h"

#include <map>
#include <string>
#include <vector>

#include "print/print_history.h"

namespace zorvik {

namespace {

// The jobs of `server` that the history holds as taken, by printer.
std::map<std::string, std::vector<TakenJob>> takenJobsOf(const std::string& server) {
    std::map<std::string, std::vector<TakenJob>> byPrinter;
    // Port labels are skipped: they carry no spooler job id and never get a later state. Jobs
    // already settled do not appear, because readHistory gives each job its latest state.
    for (HistoryEntry& entry : readHistory()) {
        if (entry.state == kTakenState && entry.job.port.empty() && entry.job.server == server)
            byPrinter[entry.job.printer].push_back(std::move(entry.job));
    }
    return byPrinter;
}

}  // namespace

std::size_t settleHistoryStates(platform::Spooler& spooler) {
    std::size_t settled = 0;
    for (const auto& [printer, jobs] : takenJobsOf(spooler.serverAddress())) {
        std::map<int, platform::JobState> states;
        for (const platform::JobStatus& status : spooler.jobs(printer))
            states[status.id] = status.state;
        // A server problem stops every remaining printer and returns the count so far; the lines
        // already appended stay.
        if (spooler.serverProblem() != nullptr)
            return settled;
        for (const TakenJob& job : jobs) {
            auto found = states.find(job.jobId);
            // A job the server no longer lists keeps "enviado", and no line is written for it.
            if (found == states.end())
                continue;
            if (std::optional<std::string> state = finalStateName(found->second)) {
                recordJobState(job, *state);
                ++settled;
            }
        }
    }
    return settled;
}

}  // namespace zorvik
