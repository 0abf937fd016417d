// zorvik summary DIR [FILE...]: the summary list that selecting FILEs in DIR would show.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/selection.h"
#include "jobs/folder_browser.h"
#include "jobs/run_time_error.h"

namespace zorvik::cli {

int runSummary(const Arguments& args) {
    if (args.empty())
        return usageError("summary needs a folder");
    MainState state;
    if (!openFolder(state, args[0]))
        return usageError("cannot open the folder " + args[0]);
    if (std::string problem = selectJobFiles(state, {args.begin() + 1, args.end()});
        !problem.empty()) {
        return usageError(problem);
    }
    int exitCode = kExitOk;
    std::string message;
    try {
        refreshSummary(state);
    } catch (const RunTimeError& error) {
        message = error.what();
        exitCode = kExitRunTimeError;
    }
    for (const SummaryEntry& entry : state.summary)
        std::cout << entry.line << '\n';
    std::cout.flush();
    if (!message.empty())
        std::cerr << message << '\n';
    return exitCode;
}

}  // namespace zorvik::cli
