/*
 * Takes a non-blocking exclusive flock on a lock file named from a hash of folder and printer, so
 * two runs with the same pair meet on the same file; the open descriptor is the lock until the
 * destructor closes it.
 */
#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/drive_c.h"
#include "platform/error_text.h"

namespace zorvik::platform {

namespace {

std::string cannotLock(const std::filesystem::path& folder, int error) {
    return "No se puede crear el bloqueo de impresión en la carpeta " + folder.string() + ": " +
           errorText(error);
}

}  // namespace

RunLock::RunLock(const std::filesystem::path& folder, const std::string& printer) {
    // The newline separates the two parts, so the folder and printer pair is what decides the file
    // name.
    std::size_t key = std::hash<std::string>{}(folder.string() + '\n' + printer);
    std::filesystem::path file =
        mapDriveCPath("C:\\ZORVIK\\locks\\run-" + std::to_string(key) + ".lock");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = cannotLock(file.parent_path(), errno);
        return;
    }
    // EWOULDBLOCK means another descriptor holds the lock, so the file stays open and
    // heldElsewhere() reports it; any other failure drops the descriptor and leaves a problem.
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!held_ && errno != EWOULDBLOCK) {
        problem_ = cannotLock(file.parent_path(), errno);
        ::close(fd_);
        fd_ = -1;
    }
}

RunLock::~RunLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace zorvik::platform
