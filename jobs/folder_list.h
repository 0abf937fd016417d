#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik {

// One line of the folder list.
struct FolderListEntry {
    std::filesystem::path path;
    std::string name;   // as the file system spells it; "/" for the root
    int depth = 0;      // indentation: 0 for the root
    bool open = false;  // the root, the folders above the current one and the current one
};

// The folders from "/" down to `current`, then the subfolders of `current` in name order
// (hidden folders, whose names begin with ".", are left out).
std::vector<FolderListEntry> folderListEntries(const std::filesystem::path& current);

// The chain of folders from "/" down to `current`, as the shell folder box lists it.
std::vector<std::filesystem::path> folderChain(const std::filesystem::path& current);

}  // namespace zorvik
