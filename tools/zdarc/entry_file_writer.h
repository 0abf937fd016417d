#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/folder_handle.h"
#include "tools/zdarc/entry_path.h"

struct archive;

namespace zorvik::zdarc {

enum class EntryWriteOutcome {
    Written,
    TooLarge,     // more than the bytes allowed for one file
    OverTotal,    // more than the bytes left of the total
    ThroughLink,  // a folder on its way is a symbolic link
    CannotWrite,
    Unreadable,      // the entry's data cannot be read; the next entry may be
    ArchiveDamaged,  // nothing more can be read from the archive
};

struct EntryWriteLimits {
    std::uint64_t fileBytes;       // bytes one file may hold
    std::uint64_t remainingTotal;  // bytes the whole expansion may still write
};

struct EntryWrite {
    EntryWriteOutcome outcome;
    std::uint64_t bytes = 0;  // what the file holds when Written
};

// Writes the data of the archive's current entry as the file `path` beneath `root`, making the
// folders on its way. The data go to a temporary file beside the final name, which is renamed
// onto it once complete; on any failure, or when a limit would be passed, the temporary file is
// removed and the final name keeps what it held.
EntryWrite writeEntryFile(archive* reader, const platform::FolderHandle& root,
                          const EntryPath& path, std::optional<std::time_t> modified,
                          const EntryWriteLimits& limits);

}  // namespace zorvik::zdarc
