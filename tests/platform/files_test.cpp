#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/file_replacement.h"
#include "platform/folder_handle.h"
#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

TEST(FilesTest, ReplaceKeepsTheModeOfTheFileItReplaces) {
    testing::TempFolder folder;
    auto file = folder.write("TotFiles.bat", "old");
    ::chmod(file.c_str(), 0750);
    ASSERT_TRUE(replaceFile(file, "new"));
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    EXPECT_EQ(readWholeFile(file), "new");
    EXPECT_FALSE(readWholeFile(folder.path() / "missing"));
}

// A run keeps its folder open and reads each file by name when its turn comes: what it reads is
// the file that holds the name then.
TEST(FilesTest, ReadsAFileOfAnOpenFolderAsItIsNow) {
    testing::TempFolder folder;
    FolderHandle open(folder.path());
    folder.write("L1.001", "first");
    EXPECT_EQ(readWholeFile(open, "L1.001"), "first");
    ASSERT_TRUE(replaceFile(folder.path() / "L1.001", "second"));
    EXPECT_EQ(readWholeFile(open, "L1.001"), "second");
    std::filesystem::remove(folder.path() / "L1.001");
    EXPECT_FALSE(readWholeFile(open, "L1.001"));
}

// What a run killed between writing a work file and renaming it leaves is removed by the next
// one; the temporaries of live writers and every other file stay.
TEST(FilesTest, RemovesOnlyTheTemporariesOfEndedWriters) {
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    char endedSuffix[32], ownSuffix[32], endedMark[32];
    std::snprintf(endedSuffix, sizeof endedSuffix, ".%x.1f", static_cast<unsigned>(ended));
    std::snprintf(ownSuffix, sizeof ownSuffix, ".%x.2", static_cast<unsigned>(::getpid()));
    std::snprintf(endedMark, sizeof endedMark, "~%x~1f", static_cast<unsigned>(ended));
    testing::TempFolder folder;
    // As this version names them, and as earlier ones did.
    std::vector<std::string> abandoned = {std::string(".~ETBIG_001") + endedMark,
                                          std::string(".LIST.txt") + endedSuffix};
    std::vector<std::string> kept = {
        std::string(".LIST2.txt") + ownSuffix,  // a writer still at work
        std::string("LIST.txt") + endedSuffix,  // no leading dot: not a temporary
        ".LIST.txt.zz.1",                       // no process number
        "LIST.txt",
    };
    for (const std::string& name : abandoned)
        folder.write(name, "half");
    folder.write(std::string(".~recent") + endedMark, "");
    for (const std::string& name : kept)
        folder.write(name, "");
    folder.write(std::string(".sub") + endedSuffix + "/x", "");  // a folder, whatever its name

    auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& name : abandoned)
        std::filesystem::last_write_time(folder.path() / name, anHourAgo);

    FolderHandle handle(folder.path());
    // Only what nobody wrote for a minute: a folder shared with another machine may hold the
    // temporaries of its live writers.
    EXPECT_EQ(removeAbandonedReplacements(handle.fd(), std::chrono::minutes(1)), 2);
    for (const std::string& name : abandoned)
        EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    EXPECT_EQ(removeAbandonedReplacements(handle.fd()), 1);  // the recent one
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
}

TEST(FilesTest, ListsFilesAndFoldersApart) {
    testing::TempFolder folder;
    folder.write("a.001", "");
    folder.write("sub/b.001", "");
    // Links count as what they lead to; a broken one is neither.
    std::filesystem::create_symlink("a.001", folder.path() / "link.001");
    std::filesystem::create_directory_symlink("sub", folder.path() / "linked");
    std::filesystem::create_symlink("none.001", folder.path() / "broken.001");
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(listRegularFiles(folder.path())),
              (std::vector<std::string>{"a.001", "link.001"}));
    EXPECT_EQ(sorted(listSubfolders(folder.path())), (std::vector<std::string>{"linked", "sub"}));
    EXPECT_TRUE(listRegularFiles(folder.path() / "none").empty());
}

TEST(FilesTest, ComparesAsciiLettersIgnoringCase) {
    EXPECT_TRUE(equalsIgnoringCase("LIST.TXT", "list.txt"));
    EXPECT_FALSE(equalsIgnoringCase("a@", "a`"));
    EXPECT_FALSE(equalsIgnoringCase("ab", "abc"));
}

}  // namespace
}  // namespace zorvik::platform
