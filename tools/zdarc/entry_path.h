#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik::zdarc {

enum class EntryPathVerdict {
    Inside,        // stays in the folder
    Absolute,      // starts at a root: "/", "\" or a drive letter such as "C:"
    LeavesFolder,  // has a ".." component
    Empty,         // names the folder itself ("", ".", "./")
};

// Where an archive entry's name puts it, relative to the folder being expanded into.
struct EntryPath {
    EntryPathVerdict verdict = EntryPathVerdict::Empty;
    std::vector<std::string> folders;  // the folders on the way, outermost first
    std::string name;                  // the last component

    // The path as written: the components joined with "/".
    std::string relativePath() const;
};

// Splits an entry's name into its components. "\" separates components as "/" does (archives
// made on Windows use it); empty and "." components are dropped.
EntryPath checkEntryPath(std::string_view entryName);

}  // namespace zorvik::zdarc
