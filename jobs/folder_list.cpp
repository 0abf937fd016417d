/*
 * Builds the folder list. First comes the chain of folders from the root down to the current one,
 * marked open at increasing depth. Then come the current folder's visible subfolders, one level
 * deeper.
 */
#include "jobs/folder_list.h"

#include <algorithm>

#include "jobs/job_folder.h"
#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

std::vector<fs::path> folderChain(const fs::path& current) {
    std::vector<fs::path> chain;
    fs::path step;
    // Iterating a normalized absolute path yields the root and then each element, so "/a/b" gives
    // "/", "/a", "/a/b".
    for (const fs::path& part : current.lexically_normal()) {
        if (part.empty())
            continue;  // a trailing separator
        step /= part;
        chain.push_back(step);
    }
    return chain;
}

std::vector<FolderListEntry> folderListEntries(const fs::path& current) {
    std::vector<FolderListEntry> entries;
    for (const fs::path& folder : folderChain(current)) {
        // The root has no filename, so its whole path "/" serves as its name.
        std::string name = folder.has_filename() ? folder.filename().string() : folder.string();
        // Depth is the entry's position in the chain: 0 for the root, and chain length minus one
        // for the current folder.
        entries.push_back({folder, name, static_cast<int>(entries.size()), true});
    }
    std::vector<std::string> names = platform::listSubfolders(current);
    // Hidden names are removed before sorting, and lessIgnoringCase orders the rest regardless of
    // letter case.
    std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    // Subfolders sit at the chain's length, one level below the current folder.
    int depth = static_cast<int>(entries.size());
    for (std::string& name : names) {
        entries.push_back({current / name, std::move(name), depth, false});
    }
    return entries;
}

}  // namespace zorvik
