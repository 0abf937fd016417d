#include "print/work_files.h"

#include <stdexcept>

#include "jobs/run_time_error.h"
#include "platform/drive_c.h"
#include "platform/files.h"

namespace zorvik {

void writeWorkFile(std::string_view windowsPath, std::string_view text) {
    std::filesystem::path path;
    try {
        path = platform::mapDriveCPath(windowsPath);
    } catch (const std::invalid_argument&) {
        throw cannotCreateFile(std::string(windowsPath));
    }
    if (!platform::replaceFile(path, text))
        throw cannotCreateFile(path.string());
}

}  // namespace zorvik
