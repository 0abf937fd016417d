/*
 * Prepares one distribution file for a command in the order the window's clicks would: open the
 * folder, select the file, rebuild the summary, which sets the browsing mode, then load the file
 * into the distribution view. A bad folder, file or folder kind returns exit 2 through usageError;
 * a guarded step that fails returns exit 1.
 */
#include "app/cli/distribution_setup.h"

#include <algorithm>

#include "app/cli/command.h"
#include "distribution/file_loading.h"
#include "jobs/error_guard.h"
#include "jobs/job_selection.h"
#include "session/browsing.h"

namespace zorvik::cli {

std::optional<int> openDistributionFile(MainState& state, std::string_view command,
                                        const std::string& folder, const std::string& file,
                                        Operator& op) {
    if (!openFolder(state, folder))
        return usageError(command, "cannot open the folder " + folder);
    if (std::optional<std::string> notFound = selectJobFiles(state.folder, {file}))
        return usageError(command, notAJobFile(*notFound, state));
    if (!runGuarded(op, [&] { refreshSummary(state); }))
        return kExitRunTimeError;
    if (state.mode != BrowsingMode::Distribution)
        return usageError(command, folder + " is not a folder of the distribution customer");
    const std::vector<std::string>& names = state.distribution.files.names;
    // The selected name is looked up in the distribution view's own file list to get the index
    // that loadDistributionFile takes.
    auto found = std::find(names.begin(), names.end(), state.folder.jobFiles.selectedNames()[0]);
    std::size_t index = static_cast<std::size_t>(found - names.begin());
    if (!runGuarded(op, [&] { loadDistributionFile(state.distribution, state.summary, index); }))
        return kExitRunTimeError;
    return std::nullopt;
}

}  // namespace zorvik::cli
