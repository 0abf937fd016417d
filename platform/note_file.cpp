#include "platform/note_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace zorvik::platform {

NoteFile::NoteFile(std::filesystem::path path) : path_(std::move(path)) {}

NoteFile::~NoteFile() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    if (!holdsText_)
        ::unlink(path_.c_str());
}

bool NoteFile::open() {
    if (fd_ >= 0)
        return true;
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

bool NoteFile::write(std::string_view text) {
    if (!open())
        return false;
    // Readers take the note's first line: a longer old note's tail after the new line end, until
    // it is cut off, is never read.
    ssize_t written = ::pwrite(fd_, text.data(), text.size(), 0);
    holdsText_ = written > 0;
    if (written != static_cast<ssize_t>(text.size()))
        return false;
    bool cut = text.size() >= size_ || ::ftruncate(fd_, static_cast<off_t>(text.size())) == 0;
    size_ = text.size();
    return cut;
}

bool NoteFile::clear() {
    if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0)
        return false;
    holdsText_ = false;
    size_ = 0;
    return true;
}

}  // namespace zorvik::platform
