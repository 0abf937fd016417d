#pragma once

#include <filesystem>
#include <string_view>

namespace zorvik {

// The archive program (tools/zdarc) is kept under this name in the ZORVIK folder of drive C, from
// where it is run or copied into the folder of the archive.
inline constexpr std::string_view kArchiveProgramPath = "C:\\ZORVIK\\ZDARC.EXE";
inline constexpr std::string_view kArchiveProgramName = "ZDARC.EXE";
inline constexpr std::string_view kArchiveProgramCopyFailed =
    "No se ha podido copiar el archivo ZDARC.EXE";

// Copies the built program `programPath` to kArchiveProgramPath (drive-C mapping) when that is
// missing or older than the program: written beside and renamed, executable as the program is.
// True when the copy there is current afterwards; false when the program cannot be read or the
// copy cannot be written.
bool installArchiveProgram(const std::filesystem::path& programPath);

}  // namespace zorvik
