/*
 * Warns before a reprint by searching the print history for jobs that sent the current folder's
 * selected files to the given printer. The latest matching time becomes a sentence, and spokenTime
 * reorders the stored timestamp into day, month, year and hour:minute for display.
 */
#include "session/printed_before.h"

#include <set>

#include "print/print_history.h"

namespace zorvik {

namespace {

// "2026-12-13 10:04:55" as the operator reads it: "13/12/2026 a las 10:04".
std::string spokenTime(const std::string& time) {
    // A string shorter than 16 characters lacks a full hour and minute, so it is shown as stored.
    if (time.size() < 16)
        return time;
    return time.substr(8, 2) + "/" + time.substr(5, 2) + "/" + time.substr(0, 4) + " a las " +
           time.substr(11, 5);
}

}  // namespace

std::optional<std::string> printedBefore(const MainState& state, const std::string& printer) {
    std::vector<std::string> selected = state.folder.jobFiles.selectedNames();
    if (selected.empty() || printer.empty())
        return std::nullopt;
    std::set<std::string> names(selected.begin(), selected.end());
    std::string folder = state.folder.current.string();
    std::optional<std::string> last = lastSentTime(folder, [&](const TakenJob& job) {
        return job.printer == printer && names.count(job.fileName) > 0;
    });
    if (!last)
        return std::nullopt;
    // Whole folder means every job file is selected, judged by comparing counts.
    bool wholeFolder = selected.size() == state.folder.jobFiles.names.size();
    return std::string(wholeFolder ? "Esta carpeta ya se imprimió"
                                   : "Estos archivos ya se imprimieron") +
           " en " + printer + " el " + spokenTime(*last) + ".";
}

}  // namespace zorvik
