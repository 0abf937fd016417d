/*
 * Checks how driveCRoot picks the folder that stands for drive C from the environment, and how
 * mapDriveCPath turns a Windows path on C: into a path inside that folder, matching names that
 * already exist regardless of case.
 */
#include "platform/drive_c.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

// Precedence: ZORVIK_DRIVE_C wins. Without it, XDG_DATA_HOME gets zorvik/C appended. Without both,
// HOME gets .local/share/zorvik/C. Each variable is unset before the next check so it cannot mask
// the one after it.
TEST(DriveCTest, RootFollowsTheEnvironment) {
    ::setenv("ZORVIK_DRIVE_C", "/srv/c", 1);
    EXPECT_EQ(driveCRoot(), "/srv/c");
    ::unsetenv("ZORVIK_DRIVE_C");
    ::setenv("XDG_DATA_HOME", "/home/op/data", 1);
    EXPECT_EQ(driveCRoot(), "/home/op/data/zorvik/C");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/op", 1);
    EXPECT_EQ(driveCRoot(), "/home/op/.local/share/zorvik/C");
}

TEST(DriveCTest, MapsPathsMatchingExistingNamesIgnoringCase) {
    testing::TempFolder root;
    ::setenv("ZORVIK_DRIVE_C", root.path().c_str(), 1);
    root.write("Zorvik/LISTBOX12_1.txt", "");
    struct Case {
        const char* windowsPath;
        std::filesystem::path mapped;
    } cases[] = {
        {"C:\\LIST.txt", root.path() / "LIST.txt"},
        {"c:\\ZORVIK\\TotFiles.bat", root.path() / "Zorvik" / "TotFiles.bat"},
        {"C:\\Zorvik\\LISTBOX12_1.TXT", root.path() / "Zorvik" / "LISTBOX12_1.txt"},
        {"C:\\", root.path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapDriveCPath(c.windowsPath), c.mapped);
    // Only drive C is mapped, and a path that climbs above the root with .. also throws
    // std::invalid_argument.
    EXPECT_THROW(mapDriveCPath("D:\\LIST.txt"), std::invalid_argument);
    EXPECT_THROW(mapDriveCPath("C:\\..\\etc\\passwd"), std::invalid_argument);
    ::unsetenv("ZORVIK_DRIVE_C");
}

}  // namespace
}  // namespace zorvik::platform
