/*
 * Tests installArchiveProgram, which copies a built program to ZDARC.EXE under the drive-C root
 * given by ZORVIK_DRIVE_C. The tests check that it installs a missing or older copy, keeps a newer
 * one, and reinstalls a spoiled file while reporting the problem; a folder in its place is
 * reported and left. Copies are told apart by file dates set an hour either side of the source.
 * Also checks expansionEndText, the sentence shown for each exit status of an expansion.
 */
#include "tools/archive_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/files.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// The two scripts differ only in their comment line, so reading the installed file shows which
// copy is there.
constexpr const char* kVersion1 = "#!/bin/sh\n# v1\n";
constexpr const char* kNewer = "#!/bin/sh\n# newer\n";

TEST(ArchiveProgramTest, InstallsWhenMissingOrOlderAndKeepsANewerCopy) {
    testing::TempFolder folder;
    testing::ScopedEnvironment environment;
    environment.set("ZORVIK_DRIVE_C", (folder.path() / "C").string());
    fs::create_directories(folder.path() / "C" / "zorvik");
    fs::path program = folder.write("build/zdarc", kVersion1);
    ::chmod(program.c_str(), 0755);
    fs::path installed = folder.path() / "C" / "zorvik" / "ZDARC.EXE";

    // No copy exists yet, so the program is installed with all three execute bits set.
    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), kVersion1);
    struct stat info {};
    ::stat(installed.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0111, 0111u);

    // A differing copy dated an hour after the source counts as newer and is kept.
    folder.write("C/zorvik/ZDARC.EXE", kNewer);
    fs::last_write_time(installed, fs::last_write_time(program) + std::chrono::hours(1));
    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), kNewer);

    // Dated an hour before the source, the copy is replaced by v1.
    fs::last_write_time(installed, fs::last_write_time(program) - std::chrono::hours(1));
    ASSERT_TRUE(installArchiveProgram(program));
    EXPECT_EQ(platform::readWholeFile(installed), kVersion1);
    // Only ZDARC.EXE remains in the folder, so the replacement leaves no extra file beside it.
    EXPECT_EQ(platform::listRegularFiles(installed.parent_path()),
              std::vector<std::string>{"ZDARC.EXE"});

    // A source that does not exist gives a result that tests false.
    EXPECT_FALSE(installArchiveProgram(folder.path() / "build" / "missing"));
}

// A copy on drive C that cannot run is said; a file is installed again, anything else is left.
TEST(ArchiveProgramTest, AnUnusableCopyIsSaidAndReplacedWhenItIsAFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        bool usable;
        const char* problem;
    } cases[] = {
        {"not executable", [](const fs::path& file) { ::chmod(file.c_str(), 0644); }, true,
         "C:\\ZORVIK\\ZDARC.EXE no se puede ejecutar: le falta el permiso de ejecución: se ha "
         "instalado de nuevo."},
        {"garbage",
         [](const fs::path& file) {
             // 4096 bytes of 0xA5 with execute bits set: runnable by permission, but not a
             // program.
             platform::replaceFile(file, std::string(4096, '\xA5'));
             ::chmod(file.c_str(), 0755);
         },
         true,
         "C:\\ZORVIK\\ZDARC.EXE no es un programa (su contenido está dañado): se ha instalado "
         "de nuevo."},
        {"a folder",
         [](const fs::path& file) {
             // A folder in place of the file; it is reported, left standing, and the result is not
             // usable.
             fs::remove(file);
             fs::create_directory(file);
         },
         false, "C:\\ZORVIK\\ZDARC.EXE es una carpeta, no el programa de archivos ("},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        testing::ScopedEnvironment environment;
        environment.set("ZORVIK_DRIVE_C", (folder.path() / "C").string());
        fs::path program = folder.write("build/zdarc", kVersion1);
        ::chmod(program.c_str(), 0755);
        fs::path installed = folder.path() / "C" / "ZORVIK" / "ZDARC.EXE";
        fs::create_directories(installed.parent_path());
        ASSERT_TRUE(installArchiveProgram(program));
        c.spoil(installed);
        // Each spoiled copy is dated newer than the source, so the reinstall shows that an
        // unusable copy is replaced even when it looks newer.
        fs::last_write_time(installed, fs::last_write_time(program) + std::chrono::hours(1));

        ArchiveProgramInstall install = installArchiveProgram(program);
        EXPECT_EQ(install.usable, c.usable) << c.what;
        // Compared by prefix because the folder message goes on past the fixed text.
        EXPECT_TRUE(install.problem.starts_with(c.problem)) << c.what << ": " << install.problem;
        EXPECT_EQ(fs::is_directory(installed), !c.usable) << c.what;
        if (c.usable) {
            EXPECT_EQ(platform::readWholeFile(installed), kVersion1) << c.what;
        }
    }
}

TEST(ArchiveProgramTest, SaysWhyAnExpansionEnded) {
    // One case per kind of ending: status 0, 1, -1 when the program could not run, 128 + 9 for a
    // signal (named SIGKILL), and any other code such as 2.
    struct Case {
        int exitStatus;
        const char* text;
    } cases[] = {
        {0, "Descompresión terminada."},
        {1, "Descompresión terminada con problemas (véanse los mensajes anteriores)."},
        {-1, "No se pudo ejecutar C:\\ZORVIK\\ZDARC.EXE."},
        {128 + 9,
         "Descompresión interrumpida por la señal 9 (SIGKILL): los archivos no nombrados arriba no "
         "se descomprimieron."},
        {2, "C:\\ZORVIK\\ZDARC.EXE terminó con el código 2 sin descomprimir."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expansionEndText(c.exitStatus), c.text) << c.exitStatus;
}

}  // namespace
}  // namespace zorvik
