/*
 * Exercises NoteFile, which keeps one note in a file, along with readNoteFile and clearNoteFile,
 * which read or empty such a file by its path. The tests write notes in turn and expect to read
 * back only the last one. They check that a note longer than a slot survives whole and that a
 * write cut short in the free slot leaves the earlier note readable. They also check that a
 * cleared note's file is gone once its NoteFile is destroyed, and that a plain-text note file
 * without slots is still read and cleared.
 */
#include "platform/note_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

TEST(NoteFileTest, ReadsTheLastNoteAndNothingOnceEmptied) {
    testing::TempFolder folder;
    std::filesystem::path path = folder.path() / "notes" / "41";
    NoteFile note(path);
    // The first note is longer than the ones after it, so reading the second shows that no tail of
    // the first is left over.
    ASSERT_TRUE(note.write("first note, the longer of the two\n"));
    ASSERT_TRUE(note.write("second\n"));
    EXPECT_EQ(readNoteFile(path), "second\n");
    ASSERT_TRUE(note.write("third\n"));
    EXPECT_EQ(readNoteFile(path), "third\n");
    // Once cleared, the note reads as an empty string rather than nullopt, and the same NoteFile
    // can still write after it.
    ASSERT_TRUE(note.clear());
    EXPECT_EQ(readNoteFile(path), "");
    ASSERT_TRUE(note.write("again\n"));
    EXPECT_EQ(readNoteFile(path), "again\n");
}

TEST(NoteFileTest, ANoteLongerThanASlotIsKeptWhole) {
    testing::TempFolder folder;
    std::filesystem::path path = folder.path() / "42";
    NoteFile note(path);
    // 10000 bytes is well past the 4096-byte distance that the cut-write test below takes as the
    // start of the free slot.
    std::string longNote(10000, 'x');
    ASSERT_TRUE(note.write("short\n"));
    ASSERT_TRUE(note.write(longNote));
    EXPECT_EQ(readNoteFile(path), longNote);
    ASSERT_TRUE(note.write("short again\n"));
    EXPECT_EQ(readNoteFile(path), "short again\n");
}

// A process killed while it wrote a note has filled part of the free slot only: the note read is
// the one before that write.
TEST(NoteFileTest, AWriteCutShortInTheFreeSlotLeavesTheNoteBeforeIt) {
    testing::TempFolder folder;
    std::filesystem::path path = folder.path() / "43";
    NoteFile note(path);
    ASSERT_TRUE(note.write("complete\n"));
    std::string bytes = folder.read("43");
    // The free slot is taken to start 4096 bytes after the current note's text. The partial bytes
    // written there stand for a writer killed mid-write.
    std::size_t freeSlot = bytes.find("complete") + 4096;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(freeSlot));
    file << "half-writ";
    file.close();
    EXPECT_EQ(readNoteFile(path), "complete\n");
}

TEST(NoteFileTest, TheFileGoesWithAnEmptyNoteAndStaysWithAFullOne) {
    testing::TempFolder folder;
    {
        NoteFile note(folder.path() / "44");
        ASSERT_TRUE(note.write("job\n"));
        ASSERT_TRUE(note.clear());
        NoteFile kept(folder.path() / "45");
        ASSERT_TRUE(kept.write("job in flight\n"));
    }
    // After both objects are destroyed, only the file whose note was cleared is gone; the one
    // still holding a note stays.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "44"));
    EXPECT_EQ(readNoteFile(folder.path() / "45"), "job in flight\n");
}

TEST(NoteFileTest, ClearsANoteThatThisProcessKeepsMappedAndAnEarlierVersionsNote) {
    testing::TempFolder folder;
    NoteFile note(folder.path() / "46");
    ASSERT_TRUE(note.write("job\n"));
    EXPECT_TRUE(clearNoteFile(folder.path() / "46"));
    EXPECT_EQ(readNoteFile(folder.path() / "46"), "");
    ASSERT_TRUE(note.write("next job\n"));
    EXPECT_EQ(readNoteFile(folder.path() / "46"), "next job\n");

    // Before the slots, a note was its file's text.
    folder.write("47", "127.0.0.1:631\tjob\t12\n");
    // File 47 is plain text with no slots, and readNoteFile returns that text whole.
    EXPECT_EQ(readNoteFile(folder.path() / "47"), "127.0.0.1:631\tjob\t12\n");
    EXPECT_TRUE(clearNoteFile(folder.path() / "47"));
    EXPECT_EQ(readNoteFile(folder.path() / "47"), "");
    // A missing file reads as nullopt, unlike an emptied note, which reads as an empty string.
    EXPECT_EQ(readNoteFile(folder.path() / "none"), std::nullopt);
}

}  // namespace
}  // namespace zorvik::platform
