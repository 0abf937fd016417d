#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
