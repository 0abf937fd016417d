#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/file_replacement.h"
#include "platform/folder_handle.h"

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

// The mode a replaced file keeps: the old file's, or what a new file gets under the umask.
mode_t modeForReplacement(const fs::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return modeUnderUmask(0666);
}

// The type of a folder entry, links followed; the folder's own record of it where it has one.
unsigned char entryType(DIR* entries, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return entry.d_type;
    struct stat status {};
    if (::fstatat(::dirfd(entries), entry.d_name, &status, 0) != 0)
        return DT_UNKNOWN;
    return S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
}

// Read straight from the folder: a job folder of thousands of files is listed each time it is
// opened, and a listing through std::filesystem costs several path objects per entry.
std::vector<std::string> listEntries(const fs::path& folder, bool wantFolders) {
    std::vector<std::string> names;
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (entryType(entries, *entry) == (wantFolders ? DT_DIR : DT_REG))
            names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
}

// The files replaced with FileSync::Later that are still to be put on the disk. Any thread of the
// window may replace work files.
std::mutex toSyncMutex;
std::set<fs::path>& toSync() {
    static std::set<fs::path> files;
    return files;
}

void rememberForSync(const fs::path& file) {
    std::lock_guard lock(toSyncMutex);
    toSync().insert(file);
}

}  // namespace

FileReader::FileReader(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileReader::FileReader(const FolderHandle& folder, const std::string& name)
    : fd_(::openat(folder.fd(), name.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileReader::~FileReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t FileReader::sizeHint() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<std::size_t>(status.st_size);
}

long FileReader::readChunk(std::string& bytes, std::size_t chunkSize) {
    // A small chunk goes through the stack: growing the string first would clear room that the
    // read mostly leaves unused (the first lines of a job file are a few hundred bytes).
    constexpr std::size_t kStackChunk = 8192;
    std::array<char, kStackChunk> buffer;
    bool viaStack = chunkSize <= kStackChunk;
    std::size_t oldSize = bytes.size();
    if (!viaStack)
        bytes.resize(oldSize + chunkSize);
    char* target = viaStack ? buffer.data() : bytes.data() + oldSize;
    ssize_t count;
    do {
        count = ::read(fd_, target, chunkSize);
    } while (count < 0 && errno == EINTR);
    std::size_t got = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (viaStack)
        bytes.append(buffer.data(), got);
    else
        bytes.resize(oldSize + got);
    read_ += got;
    return static_cast<long>(count);
}

bool FileReader::readToEnd(std::string& bytes) {
    constexpr std::size_t kEndChunk = 4096;
    constexpr std::size_t kUnknownSizeChunk = 64 * 1024;
    std::size_t size = sizeHint();
    std::size_t expected = size > read_ ? size - read_ : 0;
    bytes.reserve(bytes.size() + expected + 1);
    // A file of known size is read in one go into room of its size, asking one byte more: a
    // shorter read is its end (a job file is mostly a few hundred bytes, read for every job). One
    // of unknown size is read in growing chunks until a read finds nothing more.
    std::size_t chunk = size > 0 ? expected + 1 : kUnknownSizeChunk;
    for (;;) {
        long count = readChunk(bytes, chunk);
        if (count < 0)
            return false;
        if (count == 0 || (size > 0 && static_cast<std::size_t>(count) < chunk))
            return true;
        if (static_cast<std::size_t>(count) < chunk)
            chunk = kEndChunk;
        else if (chunk < 16 * 1024 * 1024)
            chunk = std::max(chunk * 2, kUnknownSizeChunk);
    }
}

namespace {

std::optional<std::string> contentsOf(FileReader& reader) {
    std::string bytes;
    if (!reader.isOpen() || !reader.readToEnd(bytes))
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path) {
    FileReader reader(path);
    return contentsOf(reader);
}

std::optional<std::string> readWholeFile(const FolderHandle& folder, const std::string& name) {
    FileReader reader(folder, name);
    return contentsOf(reader);
}

bool replaceFile(const fs::path& path, std::string_view bytes, FileSync sync) {
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    if (error)
        return false;
    FolderHandle folder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    FileReplacement replacement(folder.fd(), path.filename(), modeForReplacement(path));
    bool replaced = replacement.write(bytes) && (sync == FileSync::Later || replacement.flush()) &&
                    replacement.commit();
    if (replaced && sync == FileSync::Later)
        rememberForSync(path);
    return replaced;
}

bool syncLaterReplacements() {
    std::set<fs::path> files;
    {
        std::lock_guard lock(toSyncMutex);
        files.swap(toSync());
    }
    bool synced = true;
    std::set<fs::path> folders;
    for (const fs::path& file : files) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;  // replaced and then removed: nothing of it is to keep
        synced = ::fdatasync(fd) == 0 && synced;
        ::close(fd);
        folders.insert(file.has_parent_path() ? file.parent_path() : fs::path("."));
    }
    // The renames that put the files in place are the folders' own.
    for (const fs::path& folder : folders) {
        FolderHandle handle(folder);
        synced = handle.fd() >= 0 && ::fsync(handle.fd()) == 0 && synced;
    }
    return synced;
}

std::vector<std::string> listRegularFiles(const fs::path& folder) {
    return listEntries(folder, false);
}

std::vector<std::string> listSubfolders(const fs::path& folder) {
    return listEntries(folder, true);
}

std::optional<std::string> folderListingProblem(const fs::path& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries != nullptr) {
        ::closedir(entries);
        return std::nullopt;
    }
    switch (errno) {
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case ENOENT:
            return "no existe";
        case ENOTDIR:
            return "no es una carpeta";
        default:
            return "error de lectura (" + std::to_string(errno) + ")";
    }
}

bool setWorkingFolder(const fs::path& folder) {
    return ::chdir(folder.c_str()) == 0;
}

fs::path programFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

fs::path workingFolder() {
    std::error_code error;
    fs::path current = fs::current_path(error);
    return error ? fs::path("/") : current;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) {
            return false;
        }
    }
    return true;
}

}  // namespace zorvik::platform
