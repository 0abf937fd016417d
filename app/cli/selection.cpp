/*
 * Resolves job file names to their positions in the folder's list and marks them selected. An
 * exact match anywhere wins over a case-insensitive one, so "A.txt" picks "A.txt" even when
 * "a.txt" comes earlier.
 */
#include "app/cli/selection.h"

#include "platform/files.h"

namespace zorvik::cli {

namespace {

std::optional<std::size_t> findJobFile(const JobFileList& files, const std::string& name) {
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        if (files.names[i] == name)
            return i;
    }
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        if (platform::equalsIgnoringCase(files.names[i], name))
            return i;
    }
    return std::nullopt;
}

}  // namespace

// Existing selections are never cleared. The first unknown name stops the loop, leaving the
// earlier names selected; an empty list selects everything.
std::string selectJobFiles(MainState& state, const std::vector<std::string>& names) {
    JobFileList& files = state.jobFiles;
    if (names.empty()) {
        files.selected.assign(files.names.size(), true);
        return "";
    }
    for (const std::string& name : names) {
        std::optional<std::size_t> index = findJobFile(files, name);
        if (!index)
            return name + " is not a job file of " + state.currentFolder.string();
        files.selected[*index] = true;
    }
    return "";
}

}  // namespace zorvik::cli
