/*
 * Marks the named job files of a folder as selected. Each given text is first reduced to a plain
 * name, then matched exactly before case is ignored.
 */
#include "jobs/job_selection.h"

#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

// Exact pass first: with "Label.txt" and "LABEL.TXT" both listed, "LABEL.TXT" picks the second,
// though the first also matches ignoring case.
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

// The name of a file given by a path into the current folder; the text as it is otherwise.
std::string nameInFolder(const fs::path& folder, const std::string& given) {
    // A path is resolved against the working folder and becomes a name only when its parent equals
    // `folder` exactly.
    if (given.find('/') == std::string::npos)
        return given;
    std::error_code error;
    fs::path path = fs::weakly_canonical(fs::absolute(given, error), error);
    if (error || path.parent_path() != folder)
        return given;
    return path.filename().string();
}

}  // namespace

std::optional<std::string> selectJobFiles(FolderFiles& folder,
                                          const std::vector<std::string>& names) {
    JobFileList& files = folder.jobFiles;
    if (names.empty()) {
        files.selected.assign(files.names.size(), true);
        return std::nullopt;
    }
    // Stops at the first unknown name; earlier names stay selected, and no selection is cleared
    // here.
    for (const std::string& given : names) {
        std::optional<std::size_t> index = findJobFile(files, nameInFolder(folder.current, given));
        if (!index)
            return given;
        files.selected[*index] = true;
    }
    return std::nullopt;
}

}  // namespace zorvik
