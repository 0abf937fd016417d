#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::platform {

class FolderHandle;

// Reads a whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
// The same for the file `name` of an open folder: the name is looked up in the folder alone, not
// along the folder's whole path again (which costs more than the read of a small file).
std::optional<std::string> readWholeFile(const FolderHandle& folder, const std::string& name);

// Reads a file from its start until `enough` says that the bytes read so far suffice, or to the
// end; nullopt when it cannot be opened or read. Lets a caller read only a file's head.
template <typename Enough>
std::optional<std::string> readFileHead(const std::filesystem::path& path, Enough enough);

// When a replaced file's bytes reach the disk: before the rename, or with the rest of a run's
// files through syncLaterReplacements (the rename alone keeps it whole for anyone who reads it).
enum class FileSync { BeforeRename, Later };

// Replaces `path` by a file holding `bytes`: writes a temporary file beside it and renames it
// over the old one, so neither a failed write nor a killed process ever leaves a half-written
// file; with FileSync::BeforeRename not a crash of the machine either. Creates missing parent
// folders. Returns false when any step fails (the old file, if any, is then untouched).
bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileSync sync = FileSync::BeforeRename);

// Puts on the disk the files replaced with FileSync::Later since the last call, and the renames
// that put them in place: one flush for each such file and one for each of their folders, nothing
// of what other programs wrote to the same disk. False when one of them could not be flushed.
bool syncLaterReplacements();

// Names of the regular files (links to regular files included) and of the folders of `folder`,
// unsorted; empty when the folder cannot be read.
std::vector<std::string> listRegularFiles(const std::filesystem::path& folder);
std::vector<std::string> listSubfolders(const std::filesystem::path& folder);

// Why the entries of `folder` cannot be listed, in the operator's words ("permiso denegado");
// nullopt when they can.
std::optional<std::string> folderListingProblem(const std::filesystem::path& folder);

bool setWorkingFolder(const std::filesystem::path& folder);
std::filesystem::path workingFolder();

// The folder of the running program's own executable; the programs built beside it live there.
std::filesystem::path programFolder();

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Reads a file in pieces (readFileHead; readLines, which reads a large file's long line into a
// buffer of its own). readChunk reads the next chunk, appending to `bytes`, and returns the
// number of bytes read, 0 at the end, -1 on an error.
class FileReader {
  public:
    explicit FileReader(const std::filesystem::path& path);
    FileReader(const FolderHandle& folder, const std::string& name);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    // The file's size as the file system reports it; 0 when it cannot tell.
    std::size_t sizeHint() const;
    long readChunk(std::string& bytes, std::size_t chunkSize);
    // Reads the rest of the file, appending it to `bytes`; false on an error. Makes room for what
    // the file's size says is left at once, so a large file is never copied into a grown buffer.
    bool readToEnd(std::string& bytes);

  private:
    int fd_ = -1;
    std::size_t read_ = 0;  // bytes read so far
};

template <typename Enough>
std::optional<std::string> readFileHead(const std::filesystem::path& path, Enough enough) {
    FileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    std::string bytes;
    for (;;) {
        long count = reader.readChunk(bytes, 4096);
        if (count < 0)
            return std::nullopt;
        if (count == 0 || enough(std::string_view(bytes)))
            return bytes;
    }
}

}  // namespace zorvik::platform
