// zorvik summary DIR [FILE...]: the summary list that selecting FILEs in DIR would show.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/terminal_text.h"
#include "jobs/job_selection.h"
#include "jobs/run_time_error.h"
#include "session/browsing.h"

namespace zorvik::cli {

int runSummary(const ParsedCommand& command) {
    MainState state;
    const std::string& folder = command.arguments[0];
    if (!openFolder(state, folder))
        return usageError("summary", "cannot open the folder " + folder);
    ConsoleOperator op(true);
    // Checked before the FILE arguments are matched.
    if (std::optional<int> exitCode = checkSomethingToPrint(state, op))
        return *exitCode;
    std::vector<std::string> files(command.arguments.begin() + 1, command.arguments.end());
    if (std::optional<std::string> notFound = selectJobFiles(state.folder, files))
        return usageError("summary", notAJobFile(*notFound, state));
    std::string error;
    bool complete = true;
    // RunTimeError is caught here, rather than through runGuarded, so the lines listed before the
    // error still print before it is shown. Any other exception propagates.
    try {
        refreshSummary(state);
    } catch (const RunTimeError& e) {
        error = e.fullText();
        complete = false;
    }
    for (const SummaryEntry& entry : state.summary)
        std::cout << escapeControls(entry.line) << '\n';
    // Flushing puts the whole list out before the error message.
    std::cout.flush();
    if (!complete)
        op.showError(error);
    return complete ? kExitOk : kExitRunTimeError;
}

}  // namespace zorvik::cli
