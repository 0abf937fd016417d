/*
 * Tests three things: volumeOf, which maps a path to the mount point holding it; changeDrive,
 * which moves browsing to the folder last used on another volume; and the folder tree built by
 * folderChain and folderListEntries. The fixture treats two temporary subfolders as extra volumes
 * next to "/" and opens one/jobs, so changeDrive has a remembered folder on one volume and none on
 * the other.
 */
#include "jobs/drive_change.h"

#include <gtest/gtest.h>

#include "jobs/folder_list.h"
#include "session/browsing.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {
namespace fs = std::filesystem;

// Mount points match whole path components only. "/media/usb2/labels" is not under "/media/usb",
// so it falls back to "/". With no mounts at all the result is an empty path.
TEST(DriveChangeTest, TheVolumeOfAFolderIsItsLongestMountPoint) {
    std::vector<fs::path> mounts = {"/", "/media/usb", "/media/usb/inner"};
    EXPECT_EQ(volumeOf("/media/usb/labels", mounts), "/media/usb");
    EXPECT_EQ(volumeOf("/media/usb/inner", mounts), "/media/usb/inner");
    EXPECT_EQ(volumeOf("/media/usb2/labels", mounts), "/");
    EXPECT_EQ(volumeOf("/home", {}), "");
}

class DriveChangeMoves : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("one/jobs/a.001", "A\r\n1\r\n2\r\n");
        folder.write("one/jobs/j.lsf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nZEBRA\r\n");
        folder.write("two/b.001", "B\r\n1\r\n2\r\n");
        // These mounts let volumeOf map every path under one() or two() to those folders.
        mounts = {"/", one(), two()};
        ASSERT_TRUE(openFolder(state, one() / "jobs"));
    }
    fs::path one() const { return folder.path() / "one"; }
    fs::path two() const { return folder.path() / "two"; }

    testing::TempFolder folder;
    std::vector<fs::path> mounts;
    MainState state;
};

TEST_F(DriveChangeMoves, ToTheFolderEachVolumeWasLeftIn) {
    // two was never visited, so the move lands on its root and the working directory follows.
    ASSERT_TRUE(changeDrive(state, two(), mounts));
    EXPECT_EQ(state.folder.current, two());
    EXPECT_EQ(state.folder.jobFiles.names, std::vector<std::string>{"b.001"});
    EXPECT_EQ(fs::current_path(), two());

    // Returning to volume one restores the jobs subfolder it was left in, not its root.
    ASSERT_TRUE(changeDrive(state, one(), mounts));
    EXPECT_EQ(state.folder.current, one() / "jobs");
}

TEST_F(DriveChangeMoves, NotWhenTheVolumeIsTheCurrentOneOrNotReady) {
    // A file is selected and summarised first so the test can show that a refused change keeps the
    // summary.
    state.folder.jobFiles.selected[0] = true;
    refreshSummary(state);
    // changeDrive refuses the volume already in use, and also a path that does not exist.
    EXPECT_FALSE(changeDrive(state, one(), mounts));
    EXPECT_FALSE(changeDrive(state, folder.path() / "unplugged", mounts));
    EXPECT_EQ(state.folder.current, one() / "jobs");
    EXPECT_EQ(state.summary.size(), 1u);  // nothing was touched
}

TEST(FolderListTest, ShowsTheChainThenTheVisibleSubfoldersByName) {
    testing::TempFolder folder;
    folder.write("b/x.001", "");
    folder.write("A/x.001", "");
    folder.write(".hidden/x.001", "");
    folder.write("file.001", "");
    // The chain runs from "/" down to the folder itself.
    std::vector<fs::path> chain = folderChain(folder.path());
    ASSERT_EQ(chain.front(), "/");
    ASSERT_EQ(chain.back(), folder.path());

    std::vector<FolderListEntry> entries = folderListEntries(folder.path());
    // Only A and b are added after the chain; the hidden folder and the plain file are left out.
    ASSERT_EQ(entries.size(), chain.size() + 2);
    EXPECT_EQ(entries[0].name, "/");
    // Only the chain entries are marked open. Subfolders sit one level deeper, at a depth equal to
    // the chain length.
    EXPECT_TRUE(entries[chain.size() - 1].open);
    const FolderListEntry& first = entries[chain.size()];
    EXPECT_EQ(first.name, "A");
    EXPECT_EQ(first.path, folder.path() / "A");
    EXPECT_FALSE(first.open);
    EXPECT_EQ(first.depth, static_cast<int>(chain.size()));
    EXPECT_EQ(entries.back().name, "b");
    EXPECT_EQ(folderChain("/"), std::vector<fs::path>{"/"});
}

}  // namespace
}  // namespace zorvik
