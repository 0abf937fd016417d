/*
 * Maps drive-C Windows paths to real paths and replaces files whole, turning any failure into
 * cannotCreateFile. removeAbandonedWorkFiles clears temporary replacements left in the drive-C
 * root.
 */
#include "print/work_files.h"

#include <stdexcept>

#include "jobs/run_time_error.h"
#include "platform/drive_c.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/folder_handle.h"

namespace zorvik {

void removeAbandonedWorkFiles() {
    std::error_code error;
    std::filesystem::path root = platform::driveCRoot();
    if (!std::filesystem::is_directory(root, error))
        return;
    platform::FolderHandle folder(root);
    if (folder.fd() >= 0)
        platform::removeAbandonedReplacements(folder.fd());
}

void writeWorkFile(std::string_view windowsPath, std::string_view text, platform::FileSync sync) {
    std::filesystem::path path;
    try {
        path = platform::mapDriveCPath(windowsPath);
    } catch (const std::invalid_argument&) {
        throw cannotCreateFile(std::string(windowsPath));
    }
    if (!platform::replaceFile(path, text, sync))
        throw cannotCreateFile(path.string());
}

void putWorkFilesOnDisk() {
    platform::syncLaterReplacements();
}

}  // namespace zorvik
