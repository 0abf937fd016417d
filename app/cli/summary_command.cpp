// zorvik summary DIR [FILE...]: the summary list that selecting FILEs in DIR would show.
#include <cstdio>
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "jobs/error_guard.h"
#include "jobs/job_selection.h"
#include "session/browsing.h"

namespace zorvik::cli {

namespace {

// The line's bytes as they are, but control characters escaped, so that a file that is no
// label never sends raw control codes to the terminal.
std::string escapeControls(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int runSummary(const ParsedCommand& command) {
    MainState state;
    const std::string& folder = command.arguments[0];
    if (!openFolder(state, folder))
        return usageError("summary", "cannot open the folder " + folder);
    std::vector<std::string> files(command.arguments.begin() + 1, command.arguments.end());
    if (std::string problem = selectJobFiles(state.folder, files); !problem.empty())
        return usageError("summary", problem);
    ConsoleOperator op(true);
    std::string error;
    bool complete = true;
    try {
        refreshSummary(state);
    } catch (const std::exception& e) {
        error = e.what();
        complete = false;
    }
    for (const SummaryEntry& entry : state.summary)
        std::cout << escapeControls(entry.line) << '\n';
    std::cout.flush();
    if (!complete)
        op.showError(error);
    return complete ? kExitOk : kExitRunTimeError;
}

}  // namespace zorvik::cli
