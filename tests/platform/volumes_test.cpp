/*
 * Tests parseMountTable, which turns mount-table text into Volume entries, and the live lookups
 * mountedVolumes and isVolumeReady.
 */
#include "platform/volumes.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

TEST(VolumesTest, KeepsRealFileSystemsOnceAndUnescapesTheirNames) {
    // From this table, proc, sysfs, cgroup2 and the tmpfs mounts under /run are dropped. The
    // repeated root is kept once, the line without fields is skipped, and the escape \040 in a
    // mount point becomes a space.
    const char* table =
        "/dev/sda1 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "/dev/sdb1 /media/ana/USB\\040LABELS vfat rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "broken-line\n";
    EXPECT_EQ(parseMountTable(table), (std::vector<Volume>{
                                          {"/", "/dev/sda1", "ext4"},
                                          {"/media/ana/USB LABELS", "/dev/sdb1", "vfat"},
                                          {"/tmp", "tmpfs", "tmpfs"},
                                      }));
}

TEST(VolumesTest, TheRootIsMountedAndOnlyReadableFoldersAreReady) {
    std::vector<Volume> volumes = mountedVolumes();
    EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(),
                            [](const Volume& v) { return v.mountPoint == "/"; }));
    testing::TempFolder folder;
    // An existing readable folder is ready; a path that does not exist is not.
    EXPECT_TRUE(isVolumeReady(folder.path()));
    EXPECT_FALSE(isVolumeReady(folder.path() / "unplugged"));
}

}  // namespace
}  // namespace zorvik::platform
