#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/descriptor_io.h"
#include "platform/process.h"

namespace zorvik::platform {

namespace {

// Keeps "." + name + "." + suffix within the longest name a folder entry may have.
constexpr std::size_t kNamePrefixLimit = 200;
constexpr int kNameAttempts = 100;

std::string temporarySuffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned pid = static_cast<unsigned>(::getpid());
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%x.%x", pid,
                  counter.fetch_add(1) ^ static_cast<unsigned>(std::time(nullptr) * 2654435761u));
    return suffix;
}

int createTemporary(int folderFd, const std::string& name, std::string& temporaryName) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporaryName = "." + name.substr(0, kNamePrefixLimit) + temporarySuffix();
        int fd = ::openat(folderFd, temporaryName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    temporaryName.clear();
    return -1;
}

// The process that made the temporary file `name` (".NAME.PID.N", numbers in hex); nullopt for
// any other name.
std::optional<pid_t> temporaryOwner(std::string_view name) {
    std::size_t lastDot = name.rfind('.');
    if (name.size() < 2 || name[0] != '.' || lastDot == std::string_view::npos || lastDot == 0)
        return std::nullopt;
    std::size_t pidDot = name.rfind('.', lastDot - 1);
    if (pidDot == std::string_view::npos || pidDot < 2)
        return std::nullopt;
    auto isHex = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 8 &&
               digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    };
    std::string_view pid = name.substr(pidDot + 1, lastDot - pidDot - 1);
    if (!isHex(pid) || !isHex(name.substr(lastDot + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stoul(std::string(pid), nullptr, 16));
}

}  // namespace

int removeAbandonedReplacements(int folderFd) {
    int duplicate = ::dup(folderFd);
    DIR* entries = duplicate >= 0 ? ::fdopendir(duplicate) : nullptr;
    if (entries == nullptr) {
        if (duplicate >= 0)
            ::close(duplicate);
        return 0;
    }
    ::rewinddir(entries);
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(entries)) {
        std::optional<pid_t> owner = temporaryOwner(entry->d_name);
        if (owner && *owner != ::getpid() && !processIsRunning(*owner))
            abandoned.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    int removed = 0;
    for (const std::string& name : abandoned) {
        struct stat status {};
        if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && ::unlinkat(folderFd, name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

FileReplacement::FileReplacement(int folderFd, std::string name, mode_t mode)
    : folderFd_(folderFd), name_(std::move(name)) {
    fd_ = createTemporary(folderFd_, name_, temporaryName_);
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
    struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    return fd_ >= 0 && ::futimens(fd_, times) == 0;
}

bool FileReplacement::commit() {
    if (fd_ < 0)
        return false;
    bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (closed && ::renameat(folderFd_, temporaryName_.c_str(), folderFd_, name_.c_str()) == 0) {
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
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mode & ~mask;
}

}  // namespace zorvik::platform
