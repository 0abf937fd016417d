/*
 * Resolves names in batch lines to filesystem paths. A name with a drive letter goes through the
 * drive-C mapping; any other name is used as a local path. A COPY destination is first tried as a
 * port name. isOwnProgram compares a target with the mapped location of the archive program.
 */
#include "tools/batch/batch_paths.h"

#include <stdexcept>
#include <system_error>

#include "platform/drive_c.h"
#include "platform/files.h"
#include "tools/archive_program.h"

namespace zorvik::batch {

namespace {

// Only an ASCII letter followed by a colon counts as a drive, so "1:x" or "C" alone stays a local
// path.
bool hasDriveLetter(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // An empty parent (a bare file name) is compared as the working folder. The error_code form
    // gives false, instead of throwing, when a folder does not exist.
    return std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, error);
}

}  // namespace

std::optional<std::filesystem::path> batchFilePath(std::string_view name) {
    if (!hasDriveLetter(name))
        return std::filesystem::path(name);
    // The mapping reports a name it refuses with invalid_argument, which is turned into nullopt
    // here.
    try {
        return platform::mapDriveCPath(name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<CopyDestination> copyDestination(std::string_view name) {
    // A port name takes precedence over a file of the same name.
    if (std::optional<platform::PortDevice> port = platform::portDevice(name))
        return CopyDestination{port, {}};
    std::optional<std::filesystem::path> file = batchFilePath(name);
    if (!file)
        return std::nullopt;
    return CopyDestination{std::nullopt, *file};
}

bool isOwnProgram(const std::filesystem::path& target) {
    // The name is compared ignoring case, and the folder is compared with equivalent, so different
    // spellings of the same folder match.
    std::filesystem::path program = platform::mapDriveCPath(kArchiveProgramPath);
    return platform::equalsIgnoringCase(target.filename().string(), kArchiveProgramName) &&
           sameFolder(target.parent_path(), program.parent_path());
}

}  // namespace zorvik::batch
