#include "tools/archive_program.h"

#include <system_error>

#include "platform/drive_c.h"
#include "platform/file_copy.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

bool isCurrent(const fs::path& installed, const fs::path& program) {
    std::error_code error;
    fs::file_time_type installedTime = fs::last_write_time(installed, error);
    if (error)
        return false;
    fs::file_time_type programTime = fs::last_write_time(program, error);
    return !error && installedTime >= programTime;
}

}  // namespace

bool installArchiveProgram(const fs::path& programPath) {
    fs::path installed = platform::mapDriveCPath(kArchiveProgramPath);
    if (isCurrent(installed, programPath))
        return true;
    return platform::copyFileReplacing(programPath, installed) == platform::CopyOutcome::Copied;
}

}  // namespace zorvik
