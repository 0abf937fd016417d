#include "print/work_files.h"

#include <stdexcept>

#include "jobs/run_time_error.h"
#include "platform/drive_c.h"

namespace zorvik {

void writeWorkFile(std::string_view windowsPath, const Lines& lines) {
    std::filesystem::path path;
    try {
        path = platform::mapDriveCPath(windowsPath);
    } catch (const std::invalid_argument&) {
        throw cannotCreateFile(std::string(windowsPath));
    }
    writeLines(path, lines);
}

}  // namespace zorvik
