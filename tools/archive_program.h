#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

// The archive program (tools/zdarc) is kept under this name in the ZORVIK folder of drive C, from
// where it is run or copied into the folder of the archive.
inline constexpr std::string_view kArchiveProgramPath = "C:\\ZORVIK\\ZDARC.EXE";
inline constexpr std::string_view kArchiveProgramName = "ZDARC.EXE";
inline constexpr std::string_view kArchiveProgramCopyFailed =
    "No se ha podido copiar el archivo ZDARC.EXE";

// What installing the archive program found and did.
struct ArchiveProgramInstall {
    bool usable = false;  // the copy on drive C can be run
    // What was wrong with the copy on drive C, in the operator's words; empty when nothing was.
    // With `usable`, the copy was Zorvik's own and has been installed again.
    std::string problem;

    explicit operator bool() const { return usable; }
};

// Copies the built program `programPath` to kArchiveProgramPath (drive-C mapping) when that is
// missing, older than the program, not executable or no program at all (a file that is neither
// an executable nor a script): written beside and renamed, executable as the program is. A
// folder or anything else that is not a file under that name is not Zorvik's: it is left alone
// and named as the problem.
ArchiveProgramInstall installArchiveProgram(const std::filesystem::path& programPath);

// Why an expansion ended, from the archive program's exit status (-1: it could not be started),
// for the operator.
std::string expansionEndText(int exitStatus);

// Removes from `folder` the temporary files that an expansion killed before it renamed them left
// behind, once nothing has written to them for a minute.
void removeAbandonedExpansionFiles(const std::filesystem::path& folder);

}  // namespace zorvik
