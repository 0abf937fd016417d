#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik::platform {

// A small file that a process keeps mapped and rewrites in place, for notes that another process
// reads after this one was killed. A write is a copy into memory shared with the file, never a
// call to the system, a new file or a trip to the disk: a print run notes every job twice.
//
// The file holds two slots and a header that names the slot holding the note: a write fills the
// other slot and then switches the header's one byte, so that a process killed in the middle of a
// write leaves the note as it was before that write, never a mix of two. An empty note's file is
// removed when the note goes away; one that still holds text stays for the next process to read.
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
    bool open(std::size_t slotSize);
    void close();
    bool grow(std::string_view text);
    void publish(char slot);

    std::filesystem::path path_;
    int fd_ = -1;
    char* mapped_ = nullptr;
    std::size_t slotSize_ = 0;
    char slot_ = '0';  // the slot that holds the note; '0' for none
    bool holdsText_ = false;
};

// The note that a NoteFile left in `path` (empty when it was emptied); a note of an earlier
// version of this program, a plain text file, is read whole. Nothing when the file cannot be read
// or is not a note.
std::optional<std::string> readNoteFile(const std::filesystem::path& path);

// Empties the note in `path`, also while a NoteFile of this process keeps it mapped.
bool clearNoteFile(const std::filesystem::path& path);

}  // namespace zorvik::platform
