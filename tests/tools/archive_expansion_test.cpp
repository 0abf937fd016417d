/*
 * Runs the archive expansion program (ZORVIK_ZDARC) on zip and tar archives built in a temporary
 * folder, then checks the files it leaves and the lines it prints. The fixture expands into a
 * folder "into" that sits inside a folder standing for "outside", so any entry that escapes shows
 * up in the outside listing. Size limits come from environment variables, set per case through
 * ScopedEnvironment. HalfwayExpansion feeds a tar through a named pipe and holds it inside the
 * second file, so a test can end the program with a signal at that point. It then checks that only
 * finished files remain and that the hidden temporary file matches no job mask.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "jobs/file_mask.h"
#include "jobs/job_folder.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/test_archive.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using testing::TestEntry;

// Every file and folder below `folder`, hidden ones included, as relative paths in order.
std::vector<std::string> everythingIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    // Sorted so comparisons do not depend on the directory's listing order; a folder such as
    // "PEDIDO Año" sorts right before its own "PEDIDO Año/C3.003".
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const fs::path& path) {
    // A missing file reads as "(missing)", so a failed comparison shows it as missing rather than
    // as an empty file.
    return platform::readWholeFile(path).value_or("(missing)");
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string allBytes() {
    // Each byte value from 0 to 255 once, so one entry checks that no byte (NUL, CR, LF, 0x1a,
    // 0xff) is changed on the way out.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

// Opens the named pipe `fifo` for writing once `reader` has opened it; -1 when it ends first.
int openForWritingOnceRead(const fs::path& fifo, platform::ChildProcess& reader) {
    // Opening a FIFO for writing with O_NONBLOCK fails while no reader has it open, so this
    // retries; each miss waits 10 ms on the reader, giving about 6 s at most.
    for (int step = 0; step < 600; ++step) {
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, 0);
            return fd;
        }
        if (reader.waitStep(std::chrono::milliseconds(10)))
            return -1;
    }
    return -1;
}

// A folder to expand into, inside a folder that stands for "outside".
class ArchiveExpansionTest : public ::testing::Test {
  protected:
    fs::path into() const { return outside_.path() / "into"; }
    fs::path outside() const { return outside_.path(); }

    // The working folder is created first because the program runs inside it and expands entries
    // relative to it; its output is captured for the messages.
    platform::ProcessResult expand(const fs::path& archive) {
        fs::create_directories(into());
        return platform::runProcess(ZORVIK_ZDARC, {archive.string()},
                                    platform::ProcessOptions::captured().inFolder(into()));
    }

    platform::ProcessResult expand(const std::vector<TestEntry>& entries) {
        // The archive is written outside "into", so it never appears in a listing of the expanded
        // files.
        fs::path archive = outside() / "labels.zvk";
        testing::writeZip(archive, entries);
        return expand(archive);
    }

    testing::TempFolder outside_;
};

TEST_F(ArchiveExpansionTest, ExpandsEveryJobFileByteForByte) {
    // The entries cover CRLF text, every byte value, and a 70000-byte file inside a folder whose
    // name holds a space and a non-ASCII letter.
    std::vector<TestEntry> entries = {
        {"A1.001", "0001\r\n2\r\nSKU-1\r\n\r\n^XA^FDuno^FS^XZ\r\n"},
        {"B2.002", allBytes()},
        {"PEDIDO Año/C3.003", std::string(70000, '\x1a') + "\r\n"},
    };
    platform::ProcessResult result = expand(entries);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_EQ(result.output,
              "Descomprimido: A1.001\nDescomprimido: B2.002\nDescomprimido: PEDIDO Año/C3.003\n");
    for (const TestEntry& entry : entries)
        EXPECT_EQ(readFile(into() / entry.name), entry.bytes) << entry.name;
    // The folder "PEDIDO Año" is listed on its own as well, because the recursive listing also
    // yields folders.
    EXPECT_EQ(everythingIn(into()),
              (std::vector<std::string>{"A1.001", "B2.002", "PEDIDO Año", "PEDIDO Año/C3.003"}));
}

TEST_F(ArchiveExpansionTest, RefusesEntriesThatWouldLeaveTheFolderAndExpandsTheRest) {
    fs::create_directories(into());
    // A link already on disk, pointing outside, so "disk-link/through.002" would land outside if
    // the program followed it.
    fs::create_symlink(outside(), into() / "disk-link");
    std::string absolute = (outside() / "absolute.001").string();
    // Good entries at both ends of the list. Between them are escapes by "..", by an absolute
    // path, by a link entry, by paths through the entry link and the disk link, and by
    // "sub/../../up.001", which climbs one level above the folder.
    platform::ProcessResult result = expand({
        {"A1.001", "first"},
        {"../parent.001", "x"},
        {absolute, "x"},
        {"entry-link", outside().string(), TestEntry::Kind::SymbolicLink},
        {"entry-link/through.001", "x"},
        {"disk-link/through.002", "x"},
        {"sub/../../up.001", "x"},
        {"B2.002", "last"},
    });
    // Status 1 still expands the good entries; the last one, B2.002, proves the program went on
    // after the refusals.
    EXPECT_EQ(result.exitStatus, 1);
    for (std::string entry :
         {std::string("../parent.001"), absolute, std::string("entry-link"),
          std::string("entry-link/through.001"), std::string("disk-link/through.002"),
          std::string("sub/../../up.001")})
        EXPECT_TRUE(contains(result.output, "Rechazado \"" + entry + "\"")) << result.output;
    // Outside holds only what the test made plus the two good files: no escaped entry, and no
    // "entry-link" inside "into".
    EXPECT_EQ(everythingIn(outside()),
              (std::vector<std::string>{"into", "into/A1.001", "into/B2.002", "into/disk-link",
                                        "labels.zvk"}));
    EXPECT_EQ(readFile(into() / "B2.002"), "last");
}

// libarchive hands on a zip entry's name only up to a NUL byte: "a.001\0.sh" would be written as
// "a.001". Such an entry is refused.
TEST_F(ArchiveExpansionTest, RefusesAZipEntryWhoseNameHoldsANul) {
    // A '#' marks where the NUL goes. Zip keeps each name in both the local header and the central
    // directory, so the loop replaces every copy; a replaced spot no longer matches, which ends
    // the loop.
    std::string zip = testing::archiveBytes({{"a.001#evil.sh", "hidden"}, {"b.002", "kept"}});
    for (std::size_t at = zip.find("a.001#"); at != std::string::npos; at = zip.find("a.001#"))
        zip[at + 5] = '\0';
    fs::path archive = outside() / "nul.zvk";
    platform::replaceFile(archive, zip);
    platform::ProcessResult result = expand(archive);
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    // The expected message shows the NUL written out as \x00 inside the refused name.
    EXPECT_TRUE(contains(
        result.output, "Rechazado \"a.001\\x00evil.sh\": su nombre tiene un carácter nulo (\\x00)"))
        << result.output;
    EXPECT_EQ(everythingIn(into()), std::vector<std::string>{"b.002"});
}

TEST_F(ArchiveExpansionTest, SaysWhenTheArchiveCannotBeRead) {
    // 5000 bytes make the archive longer than the 60 bytes kept for the cut case, so "cut.zvk"
    // ends in the middle.
    std::string zip = testing::archiveBytes({{"A1.001", std::string(5000, 'x')}});
    struct Case {
        const char* name;
        std::string bytes;
        bool exists;
    } cases[] = {
        {"missing.zvk", "", false},
        {"empty.zvk", "", true},
        {"text.zvk", "esto no es un archivo comprimido\r\n", true},
        {"cut.zvk", zip.substr(0, 60), true},
    };
    for (const Case& c : cases) {
        fs::path archive = outside() / c.name;
        if (c.exists)
            outside_.write(c.name, c.bytes);
        platform::ProcessResult result = expand(archive);
        EXPECT_EQ(result.exitStatus, 1) << c.name;
        // Either wording is accepted for every case, from the missing file to the cut archive.
        EXPECT_TRUE(
            contains(result.output, "El archivo comprimido " + archive.string()) ||
            contains(result.output, "No se puede leer el archivo comprimido " + archive.string()))
            << result.output;
        // "into" is never cleared between cases, so any file left by one case would also fail
        // every later one.
        EXPECT_EQ(everythingIn(into()), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(ArchiveExpansionTest, StopsADecompressionBombAtTheLimitLeavingNoPartialFile) {
    struct Case {
        const char* variable;
        std::vector<TestEntry> entries;
        std::string message;
        std::vector<std::string> expanded;
    } cases[] = {
        {"ZORVIK_ZDARC_MAX_FILE_BYTES",
         {{"A1.001", "small"}, {"bomb.002", std::string(5'000'000, '\0')}, {"C3.003", "next"}},
         "Rechazado \"bomb.002\": supera el límite de 1000000 bytes por archivo",
         {"A1.001", "C3.003"}},
        {"ZORVIK_ZDARC_MAX_TOTAL_BYTES",
         {{"A1.001", std::string(600'000, '\0')},
          {"B2.002", std::string(600'000, '\0')},
          {"C3.003", "never"}},
         "Descompresión detenida en \"B2.002\": se superaría el límite total de 1000000 bytes",
         {"A1.001"}},
    };
    for (const Case& c : cases) {
        // Scoped inside the loop, so the first case's variable is unset again before the second
        // case runs.
        testing::ScopedEnvironment environment;
        environment.set(c.variable, "1000000");
        // Files from the previous case are removed so that only this case's output is listed.
        fs::remove_all(into());
        platform::ProcessResult result = expand(c.entries);
        EXPECT_EQ(result.exitStatus, 1) << c.variable;
        EXPECT_TRUE(contains(result.output, c.message)) << result.output;
        EXPECT_EQ(everythingIn(into()), c.expanded) << c.variable;
    }
}

// An expansion fed through a pipe, held halfway through its second file: the first is written.
class HalfwayExpansion {
  public:
    HalfwayExpansion(const fs::path& archive, const fs::path& into) {
        // With a 2,000,000-byte second entry, writing the first 1,000,000 bytes of the tar passes
        // all of A0.001 and ends inside A1.001's data.
        std::string tar = testing::archiveBytes(
            {{"A0.001", "first label"}, {"A1.001", std::string(2'000'000, 'x')}},
            testing::TestArchiveFormat::Tar);
        // A FIFO stands where the archive would be, so the program blocks reading, waiting for the
        // rest of the data.
        EXPECT_EQ(::mkfifo(archive.c_str(), 0600), 0);
        fs::create_directories(into);
        child_.emplace(ZORVIK_ZDARC, std::vector<std::string>{archive.string()},
                       platform::ProcessOptions::captured().inFolder(into));
        pipe_ = openForWritingOnceRead(archive, *child_);
        EXPECT_GE(pipe_, 0) << child_->output();
        std::size_t half = 1'000'000;
        // With SIGPIPE ignored, a write to a program that already ended returns an error that the
        // EXPECT reports, instead of killing the test; the previous handler is restored right
        // after.
        auto previous = std::signal(SIGPIPE, SIG_IGN);  // a program that ended early fails it
        ssize_t written = ::write(pipe_, tar.data(), half);
        std::signal(SIGPIPE, previous);
        EXPECT_EQ(written, static_cast<ssize_t>(half)) << child_->output();
    }
    ~HalfwayExpansion() {
        // Closing the write end lets the program see end of input if it is still running.
        if (pipe_ >= 0)
            ::close(pipe_);
    }

    // Ends the program with `signal`; what it wrote.
    std::string end(int signal) {
        ::kill(child_->processId(), signal);
        // Steps the wait at most 600 times for the program to exit after the signal.
        for (int step = 0; step < 600 && !child_->waitStep(platform::kProcessWaitStep); ++step) {
        }
        // A signal-ended program reports 128 plus the signal number: 129 for SIGHUP, 137 for
        // SIGKILL.
        EXPECT_EQ(child_->exitStatus(), 128 + signal);
        return child_->output();
    }

  private:
    std::optional<platform::ChildProcess> child_;
    int pipe_ = -1;
};

// The program is caught halfway through a file: the files written before are said, even though
// the signal ends it before it could flush anything at its end.
TEST_F(ArchiveExpansionTest, AnInterruptedExpansionLeavesNoPartialFileAndSaysWhatItWrote) {
    HalfwayExpansion expansion(outside() / "fed.zvk", into());
    // Past the first pipe's worth of data, the program is writing its temporary file.
    ASSERT_EQ(everythingIn(into()).size(), 2u);
    // SIGHUP can be caught, so the program can remove its temporary file. The printed name of
    // A0.001 must already be out, since nothing is flushed at the end.
    std::string output = expansion.end(SIGHUP);
    EXPECT_EQ(everythingIn(into()), std::vector<std::string>{"A0.001"});
    EXPECT_EQ(output, "Descomprimido: A0.001\n");
}

// kill -9 leaves the temporary file: it is hidden, no job-file mask takes it, and the next
// expansion in that folder removes it.
TEST_F(ArchiveExpansionTest, AKilledExpansionLeavesNothingAPrintCouldSend) {
    {
        // The block ends the expansion (closing the pipe) before the folder is inspected; SIGKILL
        // cannot be caught, so the temporary file stays.
        HalfwayExpansion expansion(outside() / "fed.zvk", into());
        EXPECT_EQ(expansion.end(SIGKILL), "Descomprimido: A0.001\n");
    }
    std::vector<std::string> left = everythingIn(into());
    ASSERT_EQ(left.size(), 2u);
    // The listing is sorted and '.' sorts before 'A', so the hidden temporary file comes first.
    const std::string& temporary = left[0];
    EXPECT_TRUE(temporary.starts_with(".")) << temporary;
    for (std::string_view mask : {kJobFileMask, kControlFileMask, kArchiveMask})
        EXPECT_FALSE(FileMask(mask).matches(temporary)) << temporary << " " << mask;
    EXPECT_EQ(listJobFiles(into()), std::vector<std::string>{"A0.001"});

    // A new expansion in the same folder removes the leftover temporary file before writing
    // B2.002.
    platform::ProcessResult next = expand(std::vector<TestEntry>{{"B2.002", "next"}});
    EXPECT_EQ(next.exitStatus, 0) << next.output;
    EXPECT_EQ(everythingIn(into()), (std::vector<std::string>{"A0.001", "B2.002"}));
}

}  // namespace
}  // namespace zorvik
