#include "tools/zdarc/entry_file_writer.h"

#include <archive.h>

#include <string>
#include <string_view>

#include "platform/file_replacement.h"
#include "platform/interrupt_cleanup.h"

namespace zorvik::zdarc {

namespace {

constexpr std::size_t kDataChunk = 64 * 1024;

// Removes the temporary file from the interrupt cleanup when the write is over either way.
class InterruptGuard {
  public:
    explicit InterruptGuard(const platform::FileReplacement& file, int folderFd) {
        platform::removeOnInterrupt(folderFd, file.temporaryName());
    }
    ~InterruptGuard() { platform::forgetRemovalOnInterrupt(); }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// A failed read: the archive cannot go on after a fatal one; any other (a bad checksum, data it
// cannot decode) spoils this entry only.
EntryWriteOutcome outcomeOfFailedRead(la_ssize_t status) {
    return status == ARCHIVE_FATAL ? EntryWriteOutcome::ArchiveDamaged
                                   : EntryWriteOutcome::Unreadable;
}

// Copies the entry's data into `file`, counting the bytes against the limits.
EntryWrite copyData(archive* reader, platform::FileReplacement& file,
                    const EntryWriteLimits& limits) {
    char buffer[kDataChunk];
    EntryWrite result{EntryWriteOutcome::Written, 0};
    for (;;) {
        la_ssize_t count = archive_read_data(reader, buffer, sizeof buffer);
        if (count == 0)
            return result;
        if (count < 0)
            return {outcomeOfFailedRead(count)};
        result.bytes += static_cast<std::uint64_t>(count);
        if (result.bytes > limits.fileBytes)
            return {EntryWriteOutcome::TooLarge};
        if (result.bytes > limits.remainingTotal)
            return {EntryWriteOutcome::OverTotal};
        if (!file.write(std::string_view(buffer, static_cast<std::size_t>(count))))
            return {EntryWriteOutcome::CannotWrite};
    }
}

// Writes the entry as the file `name` of the open folder `folderFd`.
EntryWrite writeInFolder(archive* reader, int folderFd, const std::string& name,
                         std::optional<std::time_t> modified, const EntryWriteLimits& limits) {
    static const mode_t fileMode = platform::modeUnderUmask(0666);
    platform::FileReplacement file(folderFd, name, fileMode);
    if (!file.isOpen())
        return {EntryWriteOutcome::CannotWrite};
    InterruptGuard guard(file, folderFd);
    EntryWrite result = copyData(reader, file, limits);
    if (result.outcome != EntryWriteOutcome::Written)
        return result;
    if (modified)
        file.setModificationTime(*modified);
    if (!file.commit())
        return {EntryWriteOutcome::CannotWrite};
    return result;
}

}  // namespace

EntryWrite writeEntryFile(archive* reader, const platform::FolderHandle& root,
                          const EntryPath& path, std::optional<std::time_t> modified,
                          const EntryWriteLimits& limits) {
    if (path.folders.empty())
        return writeInFolder(reader, root.fd(), path.name, modified, limits);
    platform::Subfolder subfolder = platform::openSubfolders(root, path.folders, true);
    if (subfolder.outcome == platform::SubfolderOutcome::ThroughLink)
        return {EntryWriteOutcome::ThroughLink};
    if (subfolder.outcome != platform::SubfolderOutcome::Opened)
        return {EntryWriteOutcome::CannotWrite};
    return writeInFolder(reader, subfolder.folder.fd(), path.name, modified, limits);
}

}  // namespace zorvik::zdarc
