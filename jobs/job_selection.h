#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jobs/folder_files.h"

namespace zorvik {

// Selects the named job files of the current folder (every job file when `names` is empty). A
// name is matched exactly, else ignoring case; a path to a file of the current folder counts as
// its name. Returns the first name that is no job file of the folder, if any.
std::optional<std::string> selectJobFiles(FolderFiles& folder,
                                          const std::vector<std::string>& names);

}  // namespace zorvik
