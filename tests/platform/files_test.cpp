#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What a run killed between writing a work file and renaming it leaves is removed by the next
// one; the temporaries of live writers and every other file stay.
TEST(FilesTest, RemovesOnlyTheTemporariesOfEndedWriters) {
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    char endedSuffix[32], ownSuffix[32];
    std::snprintf(endedSuffix, sizeof endedSuffix, ".%x.1f", static_cast<unsigned>(ended));
    std::snprintf(ownSuffix, sizeof ownSuffix, ".%x.2", static_cast<unsigned>(::getpid()));
    testing::TempFolder folder;
    std::string abandoned = std::string(".LIST.txt") + endedSuffix;
    std::vector<std::string> kept = {
        std::string(".LIST2.txt") + ownSuffix,  // a writer still at work
        std::string("LIST.txt") + endedSuffix,  // no leading dot: not a temporary
        ".LIST.txt.zz.1",                       // no process number
        "LIST.txt",
    };
    folder.write(abandoned, "half");
    for (const std::string& name : kept)
        folder.write(name, "");
    folder.write(std::string(".sub") + endedSuffix + "/x", "");  // a folder, whatever its name

    FolderHandle handle(folder.path());
    EXPECT_EQ(removeAbandonedReplacements(handle.fd()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / abandoned));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
}

TEST(FilesTest, ListsFilesAndFoldersApart) {
    testing::TempFolder folder;
    folder.write("a.001", "");
    folder.write("sub/b.001", "");
    EXPECT_EQ(listRegularFiles(folder.path()), std::vector<std::string>{"a.001"});
    EXPECT_EQ(listSubfolders(folder.path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(listRegularFiles(folder.path() / "none").empty());
}

TEST(FilesTest, ComparesAsciiLettersIgnoringCase) {
    EXPECT_TRUE(equalsIgnoringCase("LIST.TXT", "list.txt"));
    EXPECT_FALSE(equalsIgnoringCase("a@", "a`"));
    EXPECT_FALSE(equalsIgnoringCase("ab", "abc"));
}

}  // namespace
}  // namespace zorvik::platform
