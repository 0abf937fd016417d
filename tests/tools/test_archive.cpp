/*
 * Builds archives in memory for tests with libarchive. archiveBytes sets the writer's format and
 * opens it with appendToString as the write callback, so every block lands in one string. It then
 * writes each TestEntry through writeEntry and closes the writer to flush what remains, and
 * writeZip stores the zip bytes in a file. Any libarchive failure becomes a std::runtime_error
 * carrying the library's message.
 */
#include "tests/tools/test_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace zorvik::testing {

namespace {

// This write callback appends the block to the std::string given as client data and reports every
// byte as written, so libarchive never sees a short write.
la_ssize_t appendToString(archive*, void* bytes, const void* data, size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

// Warnings pass; only statuses below ARCHIVE_WARN, the failed and fatal ones, throw.
void check(int status, archive* writer) {
    if (status < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(writer));
}

void writeEntry(archive* writer, const TestEntry& source) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        archive_entry_free);
    archive_entry_set_pathname(entry.get(), source.name.c_str());
    // A fixed modification time keeps the entries from depending on when the test runs.
    archive_entry_set_mtime(entry.get(), 1700000000, 0);
    switch (source.kind) {
        case TestEntry::Kind::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(source.bytes.size()));
            break;
        case TestEntry::Kind::Folder:
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            archive_entry_set_perm(entry.get(), 0755);
            archive_entry_set_size(entry.get(), 0);  // cpio wants every size
            break;
        case TestEntry::Kind::SymbolicLink:
            // A link's target travels in `bytes`; its size is 0 and no data is written for it.
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_perm(entry.get(), 0777);
            archive_entry_set_size(entry.get(), 0);
            archive_entry_set_symlink(entry.get(), source.bytes.c_str());
            break;
    }
    check(archive_write_header(writer, entry.get()), writer);
    bool isFile = source.kind == TestEntry::Kind::File;
    // Only files carry data, and a negative result from the write is an error.
    if (isFile && archive_write_data(writer, source.bytes.data(), source.bytes.size()) < 0)
        throw std::runtime_error(archive_error_string(writer));
}

}  // namespace

std::string archiveBytes(const std::vector<TestEntry>& entries, TestArchiveFormat format) {
    std::string bytes;
    std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                   archive_write_free);
    switch (format) {
        case TestArchiveFormat::Zip:
            archive_write_set_format_zip(writer.get());
            break;
        case TestArchiveFormat::Tar:
            archive_write_set_format_pax_restricted(writer.get());
            break;
        case TestArchiveFormat::Cpio:
            archive_write_set_format_cpio_newc(writer.get());
            break;
    }
    // The last block is padded only to a multiple of 1 byte, so the output ends where the archive
    // does rather than being filled out to a full block.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    // The string's address is the client data; the open and close callbacks are not needed.
    check(archive_write_open(writer.get(), &bytes, nullptr, appendToString, nullptr), writer.get());
    for (const TestEntry& entry : entries)
        writeEntry(writer.get(), entry);
    // Closing writes the trailing records, so `bytes` is incomplete until this succeeds.
    check(archive_write_close(writer.get()), writer.get());
    return bytes;
}

void writeZip(const std::filesystem::path& path, const std::vector<TestEntry>& entries) {
    // The default format is Zip, and the temporary stream is closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << archiveBytes(entries);
}

}  // namespace zorvik::testing
