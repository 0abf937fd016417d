#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/descriptor_io.h"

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

}  // namespace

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
