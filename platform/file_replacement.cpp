/*
 * Implements FileReplacement. A temporary file is created exclusively beside the final name, under
 * a hidden name built from that name, the process number and a counter. It is written, optionally
 * flushed and timestamped, then renamed onto the final name through the same folder descriptor.
 * removeAbandonedReplacements parses the same name pattern back to find the temporaries of
 * processes no longer running and unlink them. fd_ is -1 once closed and temporaryName_ is empty
 * once renamed or removed, so discard may run any number of times.
 */
#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/descriptor_io.h"
#include "platform/process.h"

namespace zorvik::platform {

namespace {

// Keeps ".~" + name + the suffix within the longest name a folder entry may have.
constexpr std::size_t kNamePrefixLimit = 200;
// Only EEXIST leads to another name; any other open failure stops at once.
constexpr int kNameAttempts = 100;
// A temporary file's name is hidden (a leading dot) and holds no other dot, so that no file mask
// ("*.0??", "*.lsf", "*.zvk"...) can take it for the file it will become: ".~NAME~PID~N", the
// name's dots written as "_", the numbers in hex.
constexpr char kTemporaryStart[] = ".~";
constexpr char kTemporarySeparator = '~';

std::string temporarySuffix() {
    static std::atomic<unsigned> counter{0};
    // Kept in a static, so the process number is read only once.
    static const unsigned pid = static_cast<unsigned>(::getpid());
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "~%x~%x", pid,
                  counter.fetch_add(1) ^ static_cast<unsigned>(std::time(nullptr) * 2654435761u));
    return suffix;
}

std::string temporaryStem(const std::string& name) {
    // "job.lsf" gives ".~job_lsf"; names longer than kNamePrefixLimit are cut first.
    std::string stem = name.substr(0, kNamePrefixLimit);
    for (char& c : stem) {
        if (c == '.')
            c = '_';
    }
    return kTemporaryStart + stem;
}

int createTemporary(int folderFd, const std::string& name, std::string& temporaryName) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporaryName = temporaryStem(name) + temporarySuffix();
        int fd = ::openat(folderFd, temporaryName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    // Clearing the name leaves discard nothing to unlink.
    temporaryName.clear();
    return -1;
}

bool isHexNumber(std::string_view digits) {
    // At most 8 lower-case digits, as %x writes a 32-bit unsigned value.
    return !digits.empty() && digits.size() <= 8 &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The process that made the temporary file `name`: ".~NAME~PID~N", or ".NAME.PID.N" as earlier
// versions named them; nullopt for any other name.
std::optional<pid_t> temporaryOwner(std::string_view name) {
    // ".~job_lsf~1a2b~ff" is split on '~', giving the process number 0x1a2b; other names are split
    // on '.'.
    char separator = name.starts_with(kTemporaryStart) ? kTemporarySeparator : '.';
    std::size_t lastMark = name.rfind(separator);
    if (name.size() < 2 || name[0] != '.' || lastMark == std::string_view::npos || lastMark == 0)
        return std::nullopt;
    std::size_t pidMark = name.rfind(separator, lastMark - 1);
    // A mark at index 0 or 1 lies inside the leading prefix, which would leave no name before the
    // process number.
    if (pidMark == std::string_view::npos || pidMark < 2)
        return std::nullopt;
    std::string_view pid = name.substr(pidMark + 1, lastMark - pidMark - 1);
    if (!isHexNumber(pid) || !isHexNumber(name.substr(lastMark + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stoul(std::string(pid), nullptr, 16));
}

// Whether the file was last written at least `quiet` ago.
bool untouchedFor(const struct stat& status, std::chrono::seconds quiet) {
    // A zero `quiet` lets a file of any age qualify.
    return quiet.count() == 0 || std::time(nullptr) - status.st_mtime >= quiet.count();
}

}  // namespace

int removeAbandonedReplacements(int folderFd, std::chrono::seconds untouched) {
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate keeps
    // the caller's folderFd open; the duplicate shares folderFd's position, hence the rewinddir.
    int duplicate = ::dup(folderFd);
    DIR* entries = duplicate >= 0 ? ::fdopendir(duplicate) : nullptr;
    if (entries == nullptr) {
        if (duplicate >= 0)
            ::close(duplicate);
        return 0;
    }
    ::rewinddir(entries);
    std::vector<std::string> abandoned;
    // The names are gathered first and unlinked after the listing is closed, so that removals
    // never disturb readdir.
    while (const dirent* entry = ::readdir(entries)) {
        std::optional<pid_t> owner = temporaryOwner(entry->d_name);
        // This process's own temporaries are always skipped, as are those whose owner
        // processIsRunning reports as running.
        if (owner && *owner != ::getpid() && !processIsRunning(*owner))
            abandoned.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    int removed = 0;
    for (const std::string& name : abandoned) {
        struct stat status {};
        // Each name is checked again without following links: only a regular file that has been
        // quiet long enough is unlinked, and a name that has vanished meanwhile is skipped.
        if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && untouchedFor(status, untouched) &&
            ::unlinkat(folderFd, name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

FileReplacement::FileReplacement(int folderFd, std::string name, mode_t mode)
    : folderFd_(folderFd), name_(std::move(name)) {
    fd_ = createTemporary(folderFd_, name_, temporaryName_);
    // fchmod sets `mode` exactly, ignoring the umask; if it fails the temporary file is removed,
    // and isOpen() then reports false.
    if (fd_ >= 0 && ::fchmod(fd_, mode) != 0)
        discard();
}

FileReplacement::~FileReplacement() {
    discard();
}

bool FileReplacement::write(std::string_view bytes) {
    return fd_ >= 0 && writeAll(fd_, bytes);
}

bool FileReplacement::flush() {
    return fd_ >= 0 && ::fdatasync(fd_) == 0;
}

bool FileReplacement::setModificationTime(std::time_t seconds) {
    // UTIME_OMIT leaves the access time as it is; only the modification time is set.
    struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    return fd_ >= 0 && ::futimens(fd_, times) == 0;
}

bool FileReplacement::commit() {
    if (fd_ < 0)
        return false;
    // The descriptor is dropped before the rename, so a failed close is never retried; then
    // discard removes the temporary file.
    bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (closed && ::renameat(folderFd_, temporaryName_.c_str(), folderFd_, name_.c_str()) == 0) {
        // After the rename the temporary name is gone, so the destructor's discard has nothing to
        // remove.
        temporaryName_.clear();
        return true;
    }
    discard();
    return false;
}

void FileReplacement::discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaryName_.empty())
        ::unlinkat(folderFd_, temporaryName_.c_str(), 0);
    temporaryName_.clear();
}

mode_t modeUnderUmask(mode_t mode) {
    // The mask can only be read by setting it, so it is restored at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // 0666 under a mask of 022 gives 0644.
    return mode & ~mask;
}

}  // namespace zorvik::platform
