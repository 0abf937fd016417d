#include "tools/archive_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

TEST(ArchiveProgramTest, InstallsWhenMissingOrOlderAndKeepsANewerCopy) {
    testing::TempFolder folder;
    testing::ScopedEnvironment environment;
    environment.set("ZORVIK_DRIVE_C", (folder.path() / "C").string());
    fs::create_directories(folder.path() / "C" / "zorvik");
    fs::path program = folder.write("build/zdarc", "program v1");
    ::chmod(program.c_str(), 0755);
    fs::path installed = folder.path() / "C" / "zorvik" / "ZDARC.EXE";

    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), "program v1");
    struct stat info {};
    ::stat(installed.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0111, 0111u);

    folder.write("C/zorvik/ZDARC.EXE", "newer copy");
    fs::last_write_time(installed, fs::last_write_time(program) + std::chrono::hours(1));
    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), "newer copy");

    fs::last_write_time(installed, fs::last_write_time(program) - std::chrono::hours(1));
    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), "program v1");
    EXPECT_EQ(platform::listRegularFiles(installed.parent_path()),
              std::vector<std::string>{"ZDARC.EXE"});

    EXPECT_FALSE(installArchiveProgram(folder.path() / "build" / "missing"));
}

}  // namespace
}  // namespace zorvik
