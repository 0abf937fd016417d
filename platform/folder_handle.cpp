/*
 * Owns folder descriptors and walks down through subfolders one name at a time, relative to the
 * open parent and refusing links at each step. openSubfolders duplicates the base so the caller
 * keeps its own handle. It then replaces the current handle by each child in turn, the move
 * closing the parent. It stops at the first name not opened and returns that outcome, with an
 * empty handle unless Opened. openOneSubfolder can create a missing folder and tells a link in the
 * way apart from other failures.
 */
#include "platform/folder_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zorvik::platform {

namespace {

// O_DIRECTORY makes opening anything but a folder fail.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool isSymbolicLink(int folderFd, const std::string& name) {
    struct stat info {};
    return ::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(info.st_mode);
}

// One step down: the subfolder `name` of `folderFd`, made first when missing and `create`.
Subfolder openOneSubfolder(int folderFd, const std::string& name, bool create) {
    int fd = ::openat(folderFd, name.c_str(), kFolderFlags | O_NOFOLLOW);
    // EEXIST means the folder appeared meanwhile, so it is opened all the same.
    if (fd < 0 && errno == ENOENT && create) {
        if (::mkdirat(folderFd, name.c_str(), 0777) == 0 || errno == EEXIST)
            fd = ::openat(folderFd, name.c_str(), kFolderFlags | O_NOFOLLOW);
    }
    if (fd >= 0)
        return {SubfolderOutcome::Opened, FolderHandle::adopt(fd)};
    // With O_NOFOLLOW a link makes openat fail with ELOOP or ENOTDIR; the lstat-style check
    // confirms a link before ThroughLink is reported.
    if ((errno == ELOOP || errno == ENOTDIR) && isSymbolicLink(folderFd, name))
        return {SubfolderOutcome::ThroughLink, {}};
    return {SubfolderOutcome::Failed, {}};
}

}  // namespace

// fd_ is -1 when the folder cannot be opened.
FolderHandle::FolderHandle(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), kFolderFlags)) {}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Moving a handle onto itself keeps its descriptor instead of closing it.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderHandle FolderHandle::adopt(int fd) {
    FolderHandle handle;
    handle.fd_ = fd;
    return handle;
}

Subfolder openSubfolders(const FolderHandle& base, const std::vector<std::string>& names,
                         bool create) {
    Subfolder current{SubfolderOutcome::Opened,
                      FolderHandle::adopt(::fcntl(base.fd(), F_DUPFD_CLOEXEC, 0))};
    if (!current.folder.isOpen())
        return {SubfolderOutcome::Failed, {}};
    for (const std::string& name : names) {
        // With no names the loop is skipped and the duplicate of the base comes back as Opened.
        current = openOneSubfolder(current.folder.fd(), name, create);
        if (current.outcome != SubfolderOutcome::Opened)
            break;
    }
    return current;
}

}  // namespace zorvik::platform
