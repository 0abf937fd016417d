// make_archive_corpus DIR: writes the archives that the zdarc fuzzer starts from into DIR:
// ordinary label archives, hostile ones (names leaving the folder, absolute names, links and
// paths through them) as zip, tar and cpio, and a small decompression bomb. Kept tiny, as they
// are committed in fuzz/corpus/zdarc/.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/tools/test_archive.h"

namespace {

using zorvik::testing::archiveBytes;
using zorvik::testing::TestArchiveFormat;
using zorvik::testing::TestEntry;

const std::vector<TestEntry> kOrdinary = {
    {"PEDIDO.lsf", "0427\r\nALMACENES\r\n\r\n\r\nETIQUETAS\r\n\r\n\r\n\r\nZEBRA\r\n^PQ\r\n"},
    {"ETIQ01.001", "A\r\n0001\r\nSKU 1\r\n\r\n^XA\r\n^PQ0001\r\n^XZ\r\n"},
    {"sub", "", TestEntry::Kind::Folder},
    {"sub\\ETIQ02.002", "B\r\n0002\r\nOC 45\r\n^XA^XZ\r\n"},
};

const std::vector<TestEntry> kHostile = {
    {"../escape.001", "x"},
    {"/abs.001", "x"},
    {"C:\\drive.001", "x"},
    {"a/../../up.001", "x"},
    {"link", "../outside", TestEntry::Kind::SymbolicLink},
    {"link/through.001", "x"},
    {"abslink/through.001", "x"},
    {"./kept.001", "A\r\n0001\r\nSKU\r\n"},
};

// Files of zeros that deflate to almost nothing: one above the fuzzer's limit per file, and
// together above its limit for all files.
std::vector<TestEntry> bombEntries() {
    std::vector<TestEntry> entries = {{"big.001", std::string(20000, '\0')}};
    for (char name = 'a'; name <= 'e'; ++name)
        entries.push_back({std::string(1, name) + ".001", std::string(15000, '\0')});
    return entries;
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_archive_corpus DIR\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder / "ordinary.zip", archiveBytes(kOrdinary, TestArchiveFormat::Zip));
    write(folder / "hostile.zip", archiveBytes(kHostile, TestArchiveFormat::Zip));
    write(folder / "ordinary.tar", archiveBytes(kOrdinary, TestArchiveFormat::Tar));
    write(folder / "hostile.cpio", archiveBytes(kHostile, TestArchiveFormat::Cpio));
    write(folder / "bomb.zip", archiveBytes(bombEntries(), TestArchiveFormat::Zip));
    return 0;
}
