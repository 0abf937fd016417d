#pragma once

#include <string_view>

#include "jobs/text_lines.h"
#include "platform/files.h"

namespace zorvik {

// The work files that the print runs leave in the drive-C folder for the operator to inspect.
inline constexpr std::string_view kListFile = "C:\\LIST.txt";
inline constexpr std::string_view kList2File = "C:\\LIST2.txt";
inline constexpr std::string_view kList3File = "C:\\LIST3.txt";

// Removes the temporary work files that a run killed while writing them left in the drive-C
// folder.
void removeAbandonedWorkFiles();

// Replaces a drive-C work file by `text`, whole (a killed run never leaves it half-written);
// throws "Cannot create file" when it cannot be written. With FileSync::Later its bytes reach the
// disk with the others of the run, at putWorkFilesOnDisk.
void writeWorkFile(std::string_view windowsPath, std::string_view text,
                   platform::FileSync sync = platform::FileSync::BeforeRename);

// Puts the work files written with FileSync::Later on the disk, all at once.
void putWorkFilesOnDisk();

}  // namespace zorvik
