#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mode a replaced file keeps: the old file's, or what a new file gets under the umask.
mode_t modeForReplacement(const fs::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::vector<std::string> listEntries(const fs::path& folder, bool wantFolders) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        bool isFolder = it->is_directory(typeError);
        bool isFile = it->is_regular_file(typeError);
        if (wantFolders ? isFolder : isFile)
            names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace

FileReader::FileReader(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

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
    std::size_t oldSize = bytes.size();
    bytes.resize(oldSize + chunkSize);
    ssize_t count;
    do {
        count = ::read(fd_, bytes.data() + oldSize, chunkSize);
    } while (count < 0 && errno == EINTR);
    bytes.resize(oldSize + (count > 0 ? static_cast<std::size_t>(count) : 0));
    return static_cast<long>(count);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    FileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    // Room for the whole file and the read that finds its end, so a large file is never copied
    // into a grown buffer.
    std::string bytes;
    std::size_t chunk = 64 * 1024;
    std::size_t expected = reader.sizeHint();
    bytes.reserve(expected + 2 * chunk);
    chunk = std::max(chunk, expected + 1);
    for (;;) {
        long count = reader.readChunk(bytes, chunk);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        if (static_cast<std::size_t>(count) < chunk)
            chunk = 64 * 1024;
        else if (chunk < 16 * 1024 * 1024)
            chunk *= 2;
    }
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    if (error)
        return false;
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX"));
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && ::fchmod(fd, modeForReplacement(path)) == 0;
    written = (::close(fd) == 0) && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

std::vector<std::string> listRegularFiles(const fs::path& folder) {
    return listEntries(folder, false);
}

std::vector<std::string> listSubfolders(const fs::path& folder) {
    return listEntries(folder, true);
}

bool setWorkingFolder(const fs::path& folder) {
    return ::chdir(folder.c_str()) == 0;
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
