#pragma once

#include <string_view>

#include "jobs/text_lines.h"

namespace zorvik {

// The work files that the print runs leave in the drive-C folder for the operator to inspect.
inline constexpr std::string_view kListFile = "C:\\LIST.txt";
inline constexpr std::string_view kList2File = "C:\\LIST2.txt";
inline constexpr std::string_view kList3File = "C:\\LIST3.txt";

// Removes the temporary work files that a run killed while writing them left in the drive-C
// folder.
void removeAbandonedWorkFiles();

// Replaces a drive-C work file by `text`; throws "Cannot create file" when it cannot be written.
void writeWorkFile(std::string_view windowsPath, std::string_view text);

}  // namespace zorvik
