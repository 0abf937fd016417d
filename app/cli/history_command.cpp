// zorvik history [--last N]: the print history, one tab-separated line per job, newest last.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/terminal_text.h"
#include "print/print_history.h"

namespace zorvik::cli {

int runHistory(const ParsedCommand& command) {
    std::vector<HistoryEntry> entries = readHistory();
    std::size_t first = 0;
    if (std::optional<std::string> last = command.value("last")) {
        if (last->empty() || last->find_first_not_of("0123456789") != std::string::npos ||
            last->size() > 9) {
            return usageError("history", "--last takes a number of jobs");
        }
        std::size_t count = std::stoul(*last);
        first = entries.size() > count ? entries.size() - count : 0;
    }
    for (std::size_t i = first; i < entries.size(); ++i) {
        // The fields hold no tabs: only what is inside them is escaped.
        std::string line = historyLine(entries[i]);
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             start = tab + 1, tab = line.find('\t', start)) {
            std::cout << escapeControls(std::string_view(line).substr(start, tab - start)) << '\t';
        }
        std::cout << escapeControls(std::string_view(line).substr(start)) << '\n';
    }
    return kExitOk;
}

}  // namespace zorvik::cli
