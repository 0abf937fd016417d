// The archive program on hostile archives. Input: an archive in any format the program reads.
// It is expanded into a fresh folder that already holds two links to a folder beside it (one
// relative, one absolute). Afterwards nothing beside the folder has changed, the folder holds
// only plain folders and files (each with one name) and the two links, and every file in it was
// reported as written, so no temporary file is left behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tools/zdarc/archive_expansion.h"
#include "tools/zdarc/expansion_limits.h"
#include "tools/zdarc/expansion_report.h"

namespace {

namespace fs = std::filesystem;
using zorvik::fuzz::require;

constexpr const char* kKeptText = "kept";

// base/ holds the archive, the report, the expansion folder out/ and the folder outside/ that the
// links in out/ point to.
struct Layout {
    fs::path base;
    fs::path archive;
    fs::path report;
    fs::path out;
    fs::path outside;
};

const Layout& layout() {
    static const Layout made = [] {
        Layout paths;
        paths.base = zorvik::fuzz::processFolder() / "zdarc";
        paths.archive = paths.base / "archive.zvk";
        paths.report = paths.base / "report.txt";
        paths.out = paths.base / "out";
        paths.outside = paths.base / "outside";
        fs::create_directories(paths.out);
        fs::create_directories(paths.outside);
        zorvik::fuzz::writeFile(paths.outside / "kept.txt", kKeptText);
        // The report's lines ("Descomprimido: NAME") go to standard output: into a file.
        int report = ::open(paths.report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        require(report >= 0 && ::dup2(report, STDOUT_FILENO) >= 0, "the report can be kept");
        ::close(report);
        // Entry names are read as the program reads them.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        return paths;
    }();
    return made;
}

// Empties out/ and puts the two links back.
void prepareFolder(const Layout& paths) {
    for (const fs::directory_entry& entry : fs::directory_iterator(paths.out))
        fs::remove_all(entry.path());
    fs::create_directory_symlink("../outside", paths.out / "link");
    fs::create_directory_symlink(paths.outside, paths.out / "abslink");
    std::fflush(stdout);
    require(::ftruncate(STDOUT_FILENO, 0) == 0 && ::lseek(STDOUT_FILENO, 0, SEEK_SET) == 0,
            "the report starts empty");
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void checkNothingOutside(const Layout& paths) {
    require(namesIn(zorvik::fuzz::processFolder()) == std::set<std::string>{"zdarc"},
            "nothing is written two folders up");
    require(
        namesIn(paths.base) == std::set<std::string>{"archive.zvk", "out", "outside", "report.txt"},
        "nothing is written beside the folder");
    require(namesIn(paths.outside) == std::set<std::string>{"kept.txt"},
            "nothing is written through a link");
    require(fs::is_regular_file(fs::symlink_status(paths.outside / "kept.txt")) &&
                readFile(paths.outside / "kept.txt") == kKeptText,
            "nothing is changed through a link");
}

void checkFolder(const Layout& paths, const std::string& report) {
    fs::recursive_directory_iterator walk(paths.out);
    for (const fs::directory_entry& entry : walk) {
        std::string relative = entry.path().lexically_relative(paths.out).generic_string();
        struct stat info {};
        require(::lstat(entry.path().c_str(), &info) == 0, "a written name can be read");
        if (S_ISLNK(info.st_mode)) {
            bool planted =
                (relative == "link" && fs::read_symlink(entry.path()) == "../outside") ||
                (relative == "abslink" && fs::read_symlink(entry.path()) == paths.outside);
            require(planted, "no link is written");
            continue;
        }
        if (S_ISDIR(info.st_mode))
            continue;
        require(S_ISREG(info.st_mode), "nothing but folders and files is written");
        require(info.st_nlink == 1, "a written file has one name");
        require(report.find("Descomprimido: " + relative + "\n") != std::string::npos,
                "every file in the folder was reported as written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Layout& paths = layout();
    zorvik::fuzz::writeFile(paths.archive, zorvik::fuzz::textOf(data, size));
    prepareFolder(paths);

    // Limits small enough for an input of a few kilobytes to reach each of them.
    zorvik::zdarc::ExpansionLimits limits;
    limits.maxFileBytes = 16 << 10;
    limits.maxTotalBytes = 64 << 10;
    limits.maxEntries = 32;
    zorvik::zdarc::ExpansionReport report;
    // The program expands into the working folder; libFuzzer reads and writes its files relative
    // to the one it started in, so that one comes back at once.
    static const fs::path startFolder = fs::current_path();
    require(::chdir(paths.out.c_str()) == 0, "the expansion folder can be entered");
    zorvik::zdarc::ArchiveExpansion(limits, report).expand(paths.archive.string());
    require(::chdir(startFolder.c_str()) == 0, "the working folder comes back");
    std::fflush(stdout);

    checkNothingOutside(paths);
    checkFolder(paths, readFile(paths.report));
    return 0;
}
