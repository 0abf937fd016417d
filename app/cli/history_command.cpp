// zorvik history [--last N]: the print history, one tab-separated line per job, newest last.
#include <iostream>

#include "app/cli/command.h"
#include "jobs/cp1252.h"
#include "platform/cups_spooler.h"
#include "print/history_settling.h"
#include "print/print_history.h"
#include "print/unfinished_jobs.h"

namespace zorvik::cli {

int runHistory(const ParsedCommand& command) {
    // What a killed run sent without listing it goes into the history first.
    std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
    for (const std::string& message : settleAbandonedJobsIntoHistory(*spooler))
        std::cerr << message << '\n';
    // Then the jobs still "enviado" learn how they ended, from the server that took them.
    settleHistoryStates(*spooler);
    HistoryContents history = readHistoryContents();
    std::vector<HistoryEntry> entries = std::move(history.entries);
    if (std::optional<std::string> folder = command.value("folder"))
        std::erase_if(entries,
                      [&](const HistoryEntry& entry) { return !inFolderMatching(entry, *folder); });
    std::size_t first = 0;
    if (std::optional<std::string> last = command.value("last")) {
        if (last->empty() || last->find_first_not_of("0123456789") != std::string::npos ||
            last->size() > 9) {
            return usageError("history", "--last takes a number of jobs");
        }
        std::size_t count = std::stoul(*last);
        first = entries.size() > count ? entries.size() - count : 0;
    }
    // The history's own lines: control characters in the fields are escaped already.
    for (std::size_t i = first; i < entries.size(); ++i)
        std::cout << historyLine(entries[i]) << '\n';
    if (history.damagedLines > 0) {
        std::cerr << "Se omitieron " << history.damagedLines
                  << (history.damagedLines == 1 ? " línea dañada" : " líneas dañadas")
                  << " del historial " << textForDisplay(historyFile().string()) << ".\n";
    }
    return kExitOk;
}

}  // namespace zorvik::cli
