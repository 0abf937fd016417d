#include "print/print_history.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    EXPECT_EQ(entries[1].job.fileName, "b .001");  // a tab would break the line
    EXPECT_EQ(entries[1].job.record, 3u);
    EXPECT_EQ(entries[1].state, "enviado");
    EXPECT_EQ(entries[2].job.jobId, 9);
    EXPECT_EQ(historyLine(entries[2]).substr(19),
              "\tzebra\t/srv/labels\tc.001\t\tArchivo Seleccionado A   ,  c.001\t9\tenviado");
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

}  // namespace
}  // namespace zorvik
