/*
 * Expands an archive into the working folder with libarchive, one entry at a time. Limits on entry
 * count, per-file size and total bytes apply, and every written file and every refusal goes to the
 * report. expand opens the reader and clears abandoned replacements; expandEntries reads the
 * headers. For each header, expandEntry checks the name and kind in a fixed order, then makes a
 * folder, writes a file through writeEntryFile, or records why not. The entry count, total bytes,
 * link entries seen so far and the ZIP names with NUL are shared across entries.
 */
#include "tools/zdarc/archive_expansion.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>

#include "jobs/control_escapes.h"
#include "platform/file_replacement.h"
#include "tools/zdarc/entry_file_writer.h"
#include "tools/zdarc/entry_path.h"
#include "tools/zdarc/expansion_messages.h"
#include "tools/zdarc/zip_entry_names.h"

namespace zorvik::zdarc {

namespace {

// The block size passed to archive_read_open_filename.
constexpr std::size_t kArchiveBlock = 64 * 1024;

using ArchiveReader = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Every archive format libarchive reads, except mtree, whose entries may name files elsewhere
// on the disk as their contents; every compression filter.
ArchiveReader openReader(const std::string& archivePath) {
    ArchiveReader reader(archive_read_new(), archive_read_free);
    archive* a = reader.get();
    archive_read_support_filter_all(a);
    archive_read_support_format_7zip(a);
    archive_read_support_format_ar(a);
    archive_read_support_format_cab(a);
    archive_read_support_format_cpio(a);
    archive_read_support_format_iso9660(a);
    archive_read_support_format_lha(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_format_tar(a);
    archive_read_support_format_warc(a);
    archive_read_support_format_xar(a);
    archive_read_support_format_zip(a);
    // A failed open frees the archive and returns an empty reader, which expand checks.
    if (archive_read_open_filename(a, archivePath.c_str(), kArchiveBlock) != ARCHIVE_OK)
        reader.reset();
    return reader;
}

std::string entryName(archive_entry* entry) {
    // The UTF-8 name is preferred and the raw name is the fallback. With neither, the name is
    // empty and the entry is refused as nameless.
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    return name ? name : "";
}

bool isLink(archive_entry* entry) {
    // Symbolic links and hard links are both treated as links.
    return archive_entry_filetype(entry) == AE_IFLNK || archive_entry_hardlink(entry) != nullptr;
}

std::optional<std::time_t> modificationTime(archive_entry* entry) {
    // An unset time is passed on as nullopt rather than as a zero time.
    if (!archive_entry_mtime_is_set(entry))
        return std::nullopt;
    return archive_entry_mtime(entry);
}

}  // namespace

// root_ is built from "." and checked with isOpen before any entry is read.
ArchiveExpansion::ArchiveExpansion(const ExpansionLimits& limits, ExpansionReport& report)
    : limits_(limits), report_(report), root_(".") {}

void ArchiveExpansion::expand(const std::string& archivePath) {
    ArchiveReader reader = openReader(archivePath);
    // An archive that cannot be opened and a working folder that cannot be opened get the same
    // message.
    if (!reader || !root_.isOpen()) {
        report_.problem(archiveUnreadable(archivePath));
        return;
    }
    // What an expansion killed halfway left: hidden, but still taking room.
    platform::removeAbandonedReplacements(root_.fd());
    expandEntries(reader.get(), archivePath);
}

void ArchiveExpansion::expandEntries(archive* reader, const std::string& archivePath) {
    for (;;) {
        archive_entry* entry = nullptr;
        int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            return;
        // ARCHIVE_RETRY reads the same header again.
        if (status == ARCHIVE_RETRY)
            continue;
        // Warnings are treated like success. A failure before the first entry reports the archive
        // as unreadable; a later one reports it as damaged.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            report_.problem(entries_ == 0 ? archiveUnreadable(archivePath)
                                          : archiveDamaged(archivePath));
            return;
        }
        // The ZIP names are read once, on the first header, and only for ZIP. The flag is set for
        // every format so that the check is not repeated.
        if (!nulNamesRead_ &&
            (archive_format(reader) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP)
            nulNames_ = zipNamesWithNul(archivePath);
        nulNamesRead_ = true;
        if (!expandEntry(reader, entry, archivePath))
            return;
    }
}

bool ArchiveExpansion::expandEntry(archive* reader, archive_entry* entry,
                                   const std::string& archivePath) {
    // Counted before any check, so refused entries count too: with maxEntries 100, the 101st entry
    // stops the expansion.
    if (++entries_ > limits_.maxEntries) {
        report_.problem(stoppedAtEntryLimit(limits_.maxEntries));
        return false;
    }
    std::string name = entryName(entry);
    EntryPath path = checkEntryPath(name);
    // A name found in nulNames_ is refused before every other check. The message shows the stored
    // name with its control characters escaped.
    if (auto cut = nulNames_.find(name); cut != nulNames_.end()) {
        report_.problem(refusedNulInName(escapeControls(cut->second)));
    } else if (name.empty()) {
        report_.problem(refusedNameless());
    } else if (path.verdict == EntryPathVerdict::Absolute) {
        report_.problem(refusedAbsolutePath(name));
    } else if (path.verdict == EntryPathVerdict::LeavesFolder) {
        report_.problem(refusedLeavingFolder(name));
    } else if (isLink(entry)) {
        // The link's path is recorded even though the link is refused, so that later entries below
        // it are refused by passesThroughLinkEntry.
        linkEntries_.insert(path.relativePath());
        report_.problem(refusedLink(name));
    } else if (passesThroughLinkEntry(path)) {
        report_.problem(refusedThroughLink(name));
    } else if (path.verdict == EntryPathVerdict::Empty) {
        // The folder itself: already there.
    } else if (archive_entry_filetype(entry) == AE_IFDIR) {
        expandFolder(name, path);
    } else if (archive_entry_filetype(entry) == AE_IFREG) {
        // Only the regular-file branch can end the loop after an entry has been accepted.
        return expandFile(reader, entry, name, path, archivePath);
    } else {
        report_.problem(refusedSpecialFile(name));
    }
    return true;
}

bool ArchiveExpansion::expandFile(archive* reader, archive_entry* entry, const std::string& name,
                                  const EntryPath& path, const std::string& archivePath) {
    // A size declared in the header is checked before any data is read. Without one, the writer
    // enforces the same limit as it writes.
    if (archive_entry_size_is_set(entry) &&
        static_cast<std::uint64_t>(archive_entry_size(entry)) > limits_.maxFileBytes) {
        report_.problem(refusedTooLarge(name, limits_.maxFileBytes));
        return true;
    }
    // The room left under the total: with a 100-byte limit and 80 written, 20 remain. The guard
    // gives 0 instead of wrapping.
    std::uint64_t remaining =
        limits_.maxTotalBytes > totalBytes_ ? limits_.maxTotalBytes - totalBytes_ : 0;
    EntryWrite write = writeEntryFile(reader, root_, path, modificationTime(entry),
                                      {limits_.maxFileBytes, remaining});
    switch (write.outcome) {
        case EntryWriteOutcome::Written:
            totalBytes_ += write.bytes;
            report_.fileWritten(path.relativePath());
            return true;
        case EntryWriteOutcome::TooLarge:
            report_.problem(refusedTooLarge(name, limits_.maxFileBytes));
            return true;
        // Only OverTotal and ArchiveDamaged stop the expansion; every other outcome skips just
        // this entry.
        case EntryWriteOutcome::OverTotal:
            report_.problem(stoppedAtTotalLimit(name, limits_.maxTotalBytes));
            return false;
        case EntryWriteOutcome::ThroughLink:
            report_.problem(refusedThroughLink(name));
            return true;
        case EntryWriteOutcome::CannotWrite:
            report_.problem(cannotWrite(name));
            return true;
        case EntryWriteOutcome::Unreadable:
            report_.problem(entryUnreadable(name));
            return true;
        case EntryWriteOutcome::ArchiveDamaged:
            report_.problem(archiveDamaged(archivePath));
            return false;
    }
    return true;
}

void ArchiveExpansion::expandFolder(const std::string& name, const EntryPath& path) {
    // The chain is the parent folders followed by the entry's own name, so "a/b/c" opens a, then
    // b, then c from root_.
    std::vector<std::string> chain = path.folders;
    chain.push_back(path.name);
    platform::Subfolder folder = platform::openSubfolders(root_, chain, true);
    if (folder.outcome == platform::SubfolderOutcome::ThroughLink)
        report_.problem(refusedThroughLink(name));
    else if (folder.outcome != platform::SubfolderOutcome::Opened)
        report_.problem(cannotWrite(name));
}

// Tests each ancestor in turn: for folders {a, b} it looks up "a", then "a/b", in linkEntries_.
bool ArchiveExpansion::passesThroughLinkEntry(const EntryPath& path) const {
    std::string prefix;
    for (const std::string& folder : path.folders) {
        prefix += folder;
        if (linkEntries_.contains(prefix))
            return true;
        prefix += "/";
    }
    return false;
}

}  // namespace zorvik::zdarc
