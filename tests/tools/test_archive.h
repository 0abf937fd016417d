#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::testing {

// One entry of an archive written for a test.
struct TestEntry {
    enum class Kind { File, Folder, SymbolicLink };
    std::string name;
    std::string bytes;  // a file's contents; a link's target
    Kind kind = Kind::File;
};

enum class TestArchiveFormat { Zip, Tar, Cpio };

// The bytes of an archive holding `entries` in their order, written with libarchive.
std::string archiveBytes(const std::vector<TestEntry>& entries,
                         TestArchiveFormat format = TestArchiveFormat::Zip);

// Writes a zip archive of `entries` to `path`.
void writeZip(const std::filesystem::path& path, const std::vector<TestEntry>& entries);

}  // namespace zorvik::testing
