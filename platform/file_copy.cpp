/*
 * Copies a file's bytes either by replacing the target through FileReplacement or by appending to
 * the opened target. Both paths open the source read-only and refuse anything but a regular file.
 * They then stream it in fixed chunks through streamFile, which hands each chunk to a sink; the
 * outcome tells a failed read from a failed write. Replacement keeps the source's permission bits
 * and commits only once the whole stream succeeds, while appending counts a failed close as a
 * failed write.
 */
#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/descriptor_io.h"
#include "platform/file_replacement.h"
#include "platform/folder_handle.h"

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

// streamFile allocates this buffer once for each copy.
constexpr std::size_t kCopyChunk = 256 * 1024;

class OpenFile {
  public:
    // O_CLOEXEC keeps the descriptor out of programs this process starts; the 0666 mode matters
    // only with O_CREAT, under the umask. fd_ is -1 when open fails.
    OpenFile(const fs::path& path, int flags)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    // fd_ is set to -1 before closing so the destructor never closes it again; close's result is
    // returned so a write error reported only at close is not lost.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Reads `source` to its end, handing every chunk to `sink`; stops when the sink fails.
template <typename Sink>
CopyOutcome streamFile(int sourceFd, Sink sink) {
    std::string buffer(kCopyChunk, '\0');
    for (;;) {
        ssize_t count = ::read(sourceFd, buffer.data(), buffer.size());
        // An interrupted read is retried, not taken for an unreadable source.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return CopyOutcome::SourceUnreadable;
        // An empty source ends here at once: Copied, with the sink never called.
        if (count == 0)
            return CopyOutcome::Copied;
        if (!sink(std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            return CopyOutcome::TargetUnwritable;
    }
}

bool isRegularFile(int fd, mode_t& mode) {
    struct stat info {};
    // A failed fstat, a device, a folder or a pipe all count as an unreadable source.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    mode = info.st_mode & 07777;
    return true;
}

}  // namespace

CopyOutcome copyFileReplacing(const fs::path& source, const fs::path& target) {
    OpenFile input(source, O_RDONLY);
    mode_t mode = 0;
    if (input.fd() < 0 || !isRegularFile(input.fd(), mode))
        return CopyOutcome::SourceUnreadable;
    std::error_code error;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    // A bare file name is written in the working folder.
    FolderHandle folder(target.has_parent_path() ? target.parent_path() : fs::path("."));
    FileReplacement replacement(folder.fd(), target.filename(), mode);
    if (!replacement.isOpen())
        return CopyOutcome::TargetUnwritable;
    CopyOutcome outcome =
        streamFile(input.fd(), [&](std::string_view bytes) { return replacement.write(bytes); });
    // The commit runs only after the whole stream succeeded; otherwise the replacement's
    // destructor removes the temporary file and the target stays as it was.
    if (outcome == CopyOutcome::Copied && !replacement.commit())
        return CopyOutcome::TargetUnwritable;
    return outcome;
}

CopyOutcome appendFileTo(const fs::path& source, const fs::path& target, bool createTarget) {
    OpenFile input(source, O_RDONLY);
    mode_t mode = 0;
    if (input.fd() < 0 || !isRegularFile(input.fd(), mode))
        return CopyOutcome::SourceUnreadable;
    // O_APPEND puts each write at the end; without createTarget a missing target fails to open and
    // gives TargetUnwritable.
    OpenFile output(target, O_WRONLY | O_APPEND | O_NOCTTY | (createTarget ? O_CREAT : 0));
    if (output.fd() < 0)
        return CopyOutcome::TargetUnwritable;
    CopyOutcome outcome = streamFile(
        input.fd(), [&](std::string_view bytes) { return writeAll(output.fd(), bytes); });
    // The close always runs, but its failure only turns a success into TargetUnwritable, so an
    // earlier outcome is kept.
    if (!output.close() && outcome == CopyOutcome::Copied)
        return CopyOutcome::TargetUnwritable;
    return outcome;
}

}  // namespace zorvik::platform
