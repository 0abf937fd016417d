#include "platform/note_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace zorvik::platform {

namespace {

// The header is one line: "#", the slot that holds the note ('0' for none, '1' or '2'), a space,
// the size of a slot, spaces up to its end. The two slots follow it; a note ends at its slot's
// first NUL byte.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kSlotIndex = 1;
constexpr std::size_t kFirstSlotSize = 4096;

std::string headerFor(char slot, std::size_t slotSize) {
    std::string header = std::string("#") + slot + ' ' + std::to_string(slotSize);
    header.resize(kHeaderSize - 1, ' ');
    return header + '\n';
}

std::size_t fileSizeFor(std::size_t slotSize) {
    return kHeaderSize + 2 * slotSize;
}

char* slotText(char* mapped, char slot, std::size_t slotSize) {
    return mapped + kHeaderSize + static_cast<std::size_t>(slot - '1') * slotSize;
}

// The size of a slot that holds `text` and its end mark, in whole pages.
std::size_t slotSizeFor(std::string_view text) {
    return (text.size() + 1 + kFirstSlotSize - 1) / kFirstSlotSize * kFirstSlotSize;
}

}  // namespace

NoteFile::NoteFile(std::filesystem::path path) : path_(std::move(path)) {}

NoteFile::~NoteFile() {
    if (fd_ < 0)
        return;
    close();
    if (!holdsText_)
        ::unlink(path_.c_str());
}

void NoteFile::close() {
    if (mapped_ != nullptr)
        ::munmap(mapped_, fileSizeFor(slotSize_));
    if (fd_ >= 0)
        ::close(fd_);
    mapped_ = nullptr;
    fd_ = -1;
}

// Maps the note's file, made afresh with empty slots of `slotSize` bytes.
bool NoteFile::open(std::size_t slotSize) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0 || ::ftruncate(fd_, static_cast<off_t>(fileSizeFor(slotSize))) != 0) {
        close();
        return false;
    }
    void* mapped =
        ::mmap(nullptr, fileSizeFor(slotSize), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (mapped == MAP_FAILED) {
        close();
        return false;
    }
    mapped_ = static_cast<char*>(mapped);
    slotSize_ = slotSize;
    slot_ = '0';
    std::string header = headerFor(slot_, slotSize_);
    std::memcpy(mapped_, header.data(), header.size());
    return true;
}

// A note longer than a slot: the file is made again, whole, with slots that hold it, and put in
// place of the old one at once, so that a reader finds either the old note or the new one.
bool NoteFile::grow(std::string_view text) {
    std::size_t slotSize = slotSizeFor(text);
    std::string image = headerFor('1', slotSize);
    image += text;
    image.resize(fileSizeFor(slotSize), '\0');
    close();
    if (!replaceFile(path_, image, FileSync::Later))
        return false;
    holdsText_ = true;
    fd_ = ::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    void* mapped = fd_ < 0
                       ? MAP_FAILED
                       : ::mmap(nullptr, image.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (mapped == MAP_FAILED) {
        close();
        return true;  // the note is written; the next write makes the file anew
    }
    mapped_ = static_cast<char*>(mapped);
    slotSize_ = slotSize;
    slot_ = '1';
    return true;
}

// Names `slot` as the one holding the note, after everything written into it.
void NoteFile::publish(char slot) {
    std::atomic_ref<char>(mapped_[kSlotIndex]).store(slot, std::memory_order_release);
    slot_ = slot;
}

bool NoteFile::write(std::string_view text) {
    if (mapped_ == nullptr && !open(kFirstSlotSize))
        return false;
    if (text.size() + 1 > slotSize_)
        return grow(text);
    char next = slot_ == '1' ? '2' : '1';
    char* slot = slotText(mapped_, next, slotSize_);
    std::memcpy(slot, text.data(), text.size());
    slot[text.size()] = '\0';
    publish(next);
    holdsText_ = true;
    return true;
}

bool NoteFile::clear() {
    if (mapped_ != nullptr)
        publish('0');
    else if (holdsText_ && !clearNoteFile(path_))
        return false;
    holdsText_ = false;
    return true;
}

std::optional<std::string> readNoteFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes || bytes->empty() || (*bytes)[0] != '#')
        return bytes;  // an earlier version's note is its text
    if (bytes->size() < kHeaderSize)
        return std::nullopt;
    char slot = (*bytes)[kSlotIndex];
    std::size_t slotSize = std::strtoull(bytes->c_str() + kSlotIndex + 2, nullptr, 10);
    if (slot == '0')
        return std::string();
    if ((slot != '1' && slot != '2') || slotSize == 0 || bytes->size() < fileSizeFor(slotSize))
        return std::nullopt;
    std::string_view text(slotText(bytes->data(), slot, slotSize), slotSize);
    return std::string(text.substr(0, text.find('\0')));
}

bool clearNoteFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char first = 0;
    bool cleared = ::pread(fd, &first, 1, 0) == 1 && first == '#'
                       ? ::pwrite(fd, "0", 1, kSlotIndex) == 1
                       : ::ftruncate(fd, 0) == 0;
    ::close(fd);
    return cleared;
}

}  // namespace zorvik::platform
