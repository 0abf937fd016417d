/*
 * Checks line input and output for job files. splitLines ends lines at CR LF, LF or a lone CR, and
 * joinWithCrLf writes CR LF after each line. lineAt and charsAt read with bounds. readLines and
 * readFirstLines must split a file exactly as splitLines splits its bytes. writeLines replaces a
 * file as a whole and keeps the old one when writing fails. Failures raise RunTimeError.
 */
#include "jobs/text_lines.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "jobs/run_time_error.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

// LF followed by CR counts as two ends, and so does CR followed by CR LF, so each leaves an empty
// line between. High bytes and NUL stay inside the line. A final line end adds no empty line.
TEST(SplitLinesTest, EndsLinesAtCrLfLfAndCr) {
    struct Case {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"\x80\xff\xe9\x02\x65\r\n", {"\x80\xff\xe9\x02\x65"}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

TEST(SplitLinesTest, JoinWritesCrLfAfterEveryLine) {
    EXPECT_EQ(joinWithCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(joinWithCrLf({}), "");
}

// lineAt throws with the index. charsAt counts its start from 1: from 12 in "confirmed:
// 1234567890XYZ" it takes "1234567890". It gives "" when the start is past the end, and fewer
// characters when the line is short.
TEST(LineAccessTest, MissingLineRaisesTheListIndexError) {
    Lines lines{"one"};
    EXPECT_EQ(lineAt(lines, 0), "one");
    try {
        lineAt(lines, 3);
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (3)");
    }
    EXPECT_EQ(charsAt("confirmed: 1234567890XYZ", 12, 10), "1234567890");
    EXPECT_EQ(charsAt("short", 12, 10), "");
    EXPECT_EQ(charsAt("0001", 1, 15), "0001");
}

TEST(ReadLinesTest, ReadsWholeFilesAndHeads) {
    testing::TempFolder folder;
    auto file = folder.write("job.001", "A\r\n0001\nSKU\rQ0001\r\nE");
    EXPECT_EQ(readLines(file), (Lines{"A", "0001", "SKU", "Q0001", "E"}));
    EXPECT_EQ(readFirstLines(file, 3), (Lines{"A", "0001", "SKU"}));
    // A file shorter than the count gives only the lines it has.
    EXPECT_EQ(readFirstLines(folder.write("two", "A\r\nB\r\n"), 3), (Lines{"A", "B"}));

    // The CR ending the "y" line and the following LF count as one end, so the third line is "C".
    // The first two lines are 5000 characters each.
    std::string longHead = std::string(5000, 'x') + "\r" + "\n" + std::string(5000, 'y') + "\r";
    auto longFile = folder.write("long.001", longHead + "\nC\r\nD\r\n");
    EXPECT_EQ(readFirstLines(longFile, 3),
              (Lines{std::string(5000, 'x'), std::string(5000, 'y'), "C"}));
}

TEST(ReadLinesTest, ALineThatHoldsMostOfTheFileReadsTheSame) {
    testing::TempFolder folder;
    std::string values(100000, 'v');
    const std::string files[] = {
        "",
        "\r\n",
        values,
        values + "\r\n",
        "A\r\n1\r\nS\r\nF1\r\n" + values + "\r\n00x\r\n",
        "A\n1\rS\r\nF1\n" + values + "\r00x",
        "\r\n" + values + "\r\r\n",
        std::string(60, 'a') + "\n" + std::string(40, 'b') + "\n" + std::string(50, 'c'),
    };
    // The first 64 KiB are read before the line that runs on past them: line ends on both sides
    // of that place, a CR LF across it, none before it.
    const std::size_t head = 64 * 1024;
    std::vector<std::string> longFiles = {std::string(3 * head, 'v')};
    // The "A\r\n" and before-3 bytes of 'h' place the line end at offset before. For example, with
    // before = head - 1 and CR LF, the CR sits at 65535 and the LF at 65536, so the pair straddles
    // the 64 KiB mark.
    for (std::size_t before : {head - 3, head - 2, head - 1, head, head + 1}) {
        for (std::string lineEnd : {"\r\n", "\r", "\n", "\r\r\n"}) {
            longFiles.push_back("A\r\n" + std::string(before - 3, 'h') + lineEnd + values +
                                "\r\n00x\r\n");
        }
    }
    // Each file is compared with splitLines over the same bytes, so reading a file and splitting
    // bytes in memory must agree.
    for (const std::string& bytes : files)
        EXPECT_EQ(readLines(folder.write("job.001", bytes)), splitLines(bytes)) << bytes.size();
    for (const std::string& bytes : longFiles)
        EXPECT_EQ(readLines(folder.write("job.001", bytes)), splitLines(bytes)) << bytes.size();
}

TEST(ReadLinesTest, UnreadableFileRaisesCannotOpen) {
    testing::TempFolder folder;
    auto missing = folder.path() / "missing.001";
    EXPECT_THROW(
        {
            try {
                readLines(missing);
            } catch (const RunTimeError& error) {
                EXPECT_EQ(error.what(), "Cannot open file " + missing.string());
                // The error is thrown again so that EXPECT_THROW also sees it after the message is
                // checked.
                throw;
            }
        },
        RunTimeError);
    // A folder given as the file also fails to open.
    EXPECT_THROW(readFirstLines(folder.path(), 3), RunTimeError);  // a folder
}

// Limits the size of the files that this process writes while it lives; writing past it fails
// (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
  public:
    // Saves the current limit and signal handler first. With SIGXFSZ ignored, a write past the
    // limit fails with an error instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores both so that later tests can write files of any size.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }

  private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

TEST(WriteLinesTest, ReplacesTheFileWholeAndKeepsTheOldOneOnFailure) {
    testing::TempFolder folder;
    auto file = folder.path() / "deep" / "LIST.txt";
    // The missing "deep" folder is created. Afterwards it holds only LIST.txt, so no temporary
    // file is left behind.
    writeLines(file, {"a", "b"});
    EXPECT_EQ(folder.read("deep/LIST.txt"), "a\r\nb\r\n");
    writeLines(file, {});
    EXPECT_EQ(folder.read("deep/LIST.txt"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "deep"), {}), 1);

    writeLines(file, {"good"});
    {
        // A write that fails half-way, also for root: the process may not grow a file past 8
        // bytes.
        FileSizeLimit limit(8);
        // The new content is longer than eight bytes, so the write fails part-way. The file must
        // still read "good".
        EXPECT_THROW(writeLines(file, {"longer than eight bytes"}), RunTimeError);
    }
    EXPECT_EQ(folder.read("deep/LIST.txt"), "good\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "deep"), {}), 1);
    folder.write("blocker", "file, not a folder");
    // A file standing where a folder is needed makes writeLines throw.
    EXPECT_THROW(writeLines(folder.path() / "blocker" / "LIST.txt", {"x"}), RunTimeError);
}

}  // namespace
}  // namespace zorvik
