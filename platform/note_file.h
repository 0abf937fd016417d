#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace zorvik::platform {

// A small file that a process keeps open and rewrites in place, for notes that another process
// reads after this one was killed: a write is one call, never a new file, a rename or a trip to
// the disk. An empty note's file is removed when the note goes away; one that still holds text
// stays for the next process to read.
class NoteFile {
  public:
    explicit NoteFile(std::filesystem::path path);
    ~NoteFile();
    NoteFile(const NoteFile&) = delete;
    NoteFile& operator=(const NoteFile&) = delete;

    // Makes the note read `text` (creating the file and its folder the first time); false when it
    // cannot be written.
    bool write(std::string_view text);
    // Empties the note; false when it could not be.
    bool clear();

  private:
    bool open();

    std::filesystem::path path_;
    int fd_ = -1;
    bool holdsText_ = false;
    std::size_t size_ = 0;  // of the file as last written
};

}  // namespace zorvik::platform
