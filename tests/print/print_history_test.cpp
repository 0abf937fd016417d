#include "print/print_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

TakenJob job(int id, const std::string& file) {
    TakenJob taken;
    taken.fileName = file;
    taken.jobId = id;
    taken.title = "Archivo Seleccionado A   ,  " + file;
    taken.printer = "zebra";
    taken.folder = "/srv/labels";
    return taken;
}

TEST(PrintHistoryTest, OneLinePerJobWithItsLatestStateAndNoBrokenLineAfterACrash) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    recordTakenJob(job(7, "a.001"));
    TakenJob record = job(8, "b\t.001");
    record.record = 3;
    recordTakenJob(record);
    recordJobState(job(7, "a.001"), "completado");
    // A crash in the middle of a line leaves it without its end.
    std::ofstream(historyFile(), std::ios::app) << "2026-12-12 10:00:00\tzebra\t/srv";
    recordTakenJob(job(9, "c.001"));

    std::vector<HistoryEntry> entries = readHistory();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].job.fileName, "a.001");
    EXPECT_EQ(entries[0].state, "completado");
    EXPECT_EQ(entries[1].job.fileName, "b\t.001");  // escaped in the file, whole when read
    EXPECT_EQ(entries[1].job.record, 3u);
    EXPECT_EQ(entries[1].state, "enviado");
    EXPECT_EQ(entries[2].job.jobId, 9);
    EXPECT_EQ(historyLine(entries[2]).substr(19),
              "\tzebra\t/srv/labels\tc.001\t\tArchivo Seleccionado A   ,  c.001\t9\tenviado\t");
}

// The same job number on two print servers is two jobs; a line of an older version (no server)
// still reads; a label that went to a port has the port where a job number stands.
TEST(PrintHistoryTest, JobsAreKeptApartByServerAndOldLinesAndPortsRead) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    std::filesystem::create_directories(historyFile().parent_path());
    std::ofstream(historyFile())
        << "2026-12-01 10:00:00\tzebra\t/srv/labels\told.001\t\tT\t7\tenviado\n";
    TakenJob first = job(7, "a.001");
    first.server = "alpha:631";
    TakenJob second = job(7, "b.001");
    second.server = "beta:631";
    TakenJob port = job(0, "m.001");
    port.port = "com1:";
    port.record = 1;
    for (const TakenJob& taken : {first, second, port})
        recordTakenJob(taken);
    recordJobState(second, "cancelado");

    std::vector<HistoryEntry> entries = readHistory();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].job.fileName, "old.001");
    EXPECT_EQ(entries[0].job.server, "");
    EXPECT_EQ(entries[1].state, "enviado");  // alpha's job 7 is not beta's
    EXPECT_EQ(entries[2].state, "cancelado");
    EXPECT_EQ(entries[3].job.port, "com1:");
    EXPECT_NE(
        historyLine(entries[3]).find("\tm.001\t1\tArchivo Seleccionado A   ,  m.001\tcom1:\t"),
        std::string::npos);
}

TEST(PrintHistoryTest, PastItsLimitTheHistoryMovesAsideAndStaysReadable) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    recordTakenJob(job(1, "old.001"));
    std::filesystem::resize_file(historyFile(), kHistoryLimitBytes + 1);  // grown past the limit
    recordTakenJob(job(2, "new.001"));
    EXPECT_TRUE(std::filesystem::exists(historyFile().parent_path() / "historial.1.tsv"));
    EXPECT_LT(std::filesystem::file_size(historyFile()), 1000u);
    std::vector<HistoryEntry> entries = readHistory();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().job.fileName, "new.001");
}

// The latest job sent from a folder, by its latest state: a cancelled one does not count, a job
// number used again is another job; a folder whose name begins with the other's, or that a title
// names, is another folder; a job taken before the history moved aside is found in the old file.
TEST(PrintHistoryTest, TheLatestJobSentFromAFolderIsFoundFromTheEnd) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    auto anyJob = [](const TakenJob&) { return true; };
    auto time = [](const std::string& at) {
        return std::optional<std::string>("2026-12-13 " + at);
    };
    auto write = [](const std::string& at, const TakenJob& job, const std::string& state) {
        std::ofstream(historyFile(), std::ios::app)
            << "2026-12-13 " << at << "\tzebra\t" << job.folder << "\t" << job.fileName << "\t\t"
            << job.title << "\t" << job.jobId << "\t" << state << "\th:631\n";
    };
    std::filesystem::create_directories(historyFile().parent_path());
    write("10:00:00", job(1, "a.001"), "enviado");
    std::filesystem::rename(historyFile(), historyFile().parent_path() / "historial.1.tsv");
    EXPECT_EQ(lastSentTime("/srv/labels", anyJob), time("10:00:00"));
    write("10:01:00", job(1, "a.001"), "completado");
    write("10:02:00", job(2, "b.001"), "enviado");
    write("10:03:00", job(2, "b.001"), "cancelado");
    EXPECT_EQ(lastSentTime("/srv/labels", anyJob), time("10:00:00"));
    write("10:04:00", job(2, "c.001"), "enviado");  // the same number, after a server reset
    EXPECT_EQ(lastSentTime("/srv/labels", anyJob), time("10:04:00"));
    EXPECT_EQ(lastSentTime("/srv/labels",
                           [](const TakenJob& taken) { return taken.fileName == "b.001"; }),
              std::nullopt);
    TakenJob other = job(3, "d.001");
    other.folder = "/srv/labels2";
    other.title = "/srv/labels";
    write("10:05:00", other, "enviado");
    EXPECT_EQ(lastSentTime("/srv/labels", anyJob), time("10:04:00"));
    EXPECT_EQ(lastSentTime("/srv/labels2", anyJob), time("10:05:00"));
    TakenJob tabbed = job(4, "e.001");
    tabbed.folder = "/srv/la\\x09bels";  // a tab, as the history writes it
    write("10:06:00", tabbed, "enviado");
    EXPECT_EQ(lastSentTime("/srv/la\tbels", anyJob), time("10:06:00"));
}

std::string historyText() {
    return platform::readWholeFile(historyFile()).value_or("");
}

// A name with tabs, line ends or a backslash is kept escaped, as the command line shows it, and
// read back byte for byte, so that it can be matched to its file.
TEST(PrintHistoryTest, NamesKeepEveryByte) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    const std::string name = "a\tb\r\nc\\x09\x1b\xe9.001";
    TakenJob taken = job(4, name);
    taken.folder = "/srv/la\nbels";
    ASSERT_EQ(recordTakenJob(taken), std::nullopt);
    std::string text = historyText();
    EXPECT_NE(text.find("\t/srv/la\\x0Abels\ta\\x09b\\x0D\\x0Ac\\\\x09\\x1B\xe9.001\t"),
              std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    HistoryContents history = readHistoryContents();
    ASSERT_EQ(history.entries.size(), 1u);
    EXPECT_EQ(history.entries[0].job.fileName, name);
    EXPECT_EQ(history.entries[0].job.folder, "/srv/la\nbels");
    EXPECT_EQ(history.damagedLines, 0u);
}

// Damaged lines are skipped and counted; the rest shows. A line cut short inside its state must
// not pass for a state of the job after the next append.
TEST(PrintHistoryTest, DamagedLinesAreSkippedAndCounted) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    recordTakenJob(job(1, "good.001"));
    const std::string good = historyText();
    const std::string tail = good.substr(good.find('\t'));  // all but the time
    std::string damaged[] = {
        "2026-12-12 10:00:00\tzebra\t/srv\tx.001\tsiete\ttitle\t2\tenviado\n",  // record
        "2026-12-12 10:00:00\tzebra\t/srv\tx.001\t\ttitle\t-3\tenviado\n",      // job id
        "2026-12-12 10:00:00\tzebra\t/srv\tx.001\t\ttitle\t99999999999\tenviado\n",
        "ayer" + tail,                                            // time
        "2026-12-12 10:00:00\tzebra\t/srv\tx.001\t\ttitle\t4\n",  // fields
        std::string("\x8f\x00\xff random \x01 bytes\n", 19),
    };
    for (const std::string& line : damaged)
        std::ofstream(historyFile(), std::ios::app | std::ios::binary) << line;
    recordTakenJob(job(5, "five.001"));
    // Cut in the middle of the state of job 5's line: the next append starts a line of its own.
    std::ofstream(historyFile(), std::ios::app) << "2026-12-12 10:00:00\tzebra\t/srv/labels\t"
                                                   "five.001\t\tArchivo\t5\tcomple";
    recordJobState(job(6, "six.001"), "enviado");

    HistoryContents history = readHistoryContents();
    ASSERT_EQ(history.entries.size(), 3u);
    EXPECT_EQ(history.entries[0].job.fileName, "good.001");
    EXPECT_EQ(history.entries[1].job.jobId, 5);
    EXPECT_EQ(history.entries[1].state, "enviado");
    EXPECT_EQ(history.entries[2].job.jobId, 6);
    EXPECT_EQ(history.damagedLines, std::size(damaged) + 1);
}

TEST(PrintHistoryTest, AnUnwritableHistoryIsSaid) {
    testing::TempFolder driveC;
    ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
    std::filesystem::create_directories(historyFile());  // a folder where the file should be
    std::optional<std::string> problem = recordTakenJob(job(1, "a.001"));
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(
        problem->rfind(
            "No se puede escribir el historial " + historyFile().string() + ": es una carpeta.", 0),
        0u)
        << *problem;
}

}  // namespace
}  // namespace zorvik
