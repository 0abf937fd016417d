#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

#include "platform/folder_handle.h"
#include "tools/zdarc/entry_path.h"
#include "tools/zdarc/expansion_limits.h"
#include "tools/zdarc/expansion_report.h"

struct archive;
struct archive_entry;

namespace zorvik::zdarc {

// Expands an archive into the working folder, never writing outside it. Files and folders are
// expanded; an entry with an absolute path, a ".." component or a path through a symbolic link
// (one in the folder, or a link entry of the archive) is refused, as are links and special files
// themselves, and the rest of the archive is still expanded. Each file is written beside its
// final name and renamed onto it once whole. The limits stop a decompression bomb.
//
// Our own checks stand in for libarchive's extract-to-disk safety flags: that writer can neither
// write a file beside its name and drop it when a limit is passed halfway, nor count bytes.
class ArchiveExpansion {
  public:
    ArchiveExpansion(const ExpansionLimits& limits, ExpansionReport& report);

    void expand(const std::string& archivePath);

  private:
    void expandEntries(archive* reader, const std::string& archivePath);
    // False when nothing more may be expanded.
    bool expandEntry(archive* reader, archive_entry* entry, const std::string& archivePath);
    bool expandFile(archive* reader, archive_entry* entry, const std::string& name,
                    const EntryPath& path, const std::string& archivePath);
    void expandFolder(const std::string& name, const EntryPath& path);
    bool passesThroughLinkEntry(const EntryPath& path) const;

    ExpansionLimits limits_;
    ExpansionReport& report_;
    platform::FolderHandle root_;
    std::uint64_t entries_ = 0;
    std::uint64_t totalBytes_ = 0;
    std::unordered_set<std::string> linkEntries_;  // paths of the link entries met so far
    // Zip entry names that hold a NUL, by the part before it (see zip_entry_names.h).
    std::map<std::string, std::string> nulNames_;
    bool nulNamesRead_ = false;
};

}  // namespace zorvik::zdarc
