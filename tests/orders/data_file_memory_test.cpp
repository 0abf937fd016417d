// The labels of a large data file are made one at a time, from a table that costs little more
// than the file: the heap in use while a pass goes through every record stays within twice the
// file's size. Its own program, since it counts every allocation of the process.
#include <gtest/gtest.h>

#include "jobs/folder_browser.h"
#include "orders/selected_files_pass.h"
#include "tests/support/heap_counter.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

constexpr int kRecords = 50000;
constexpr int kFields = 20;

// A data file of kRecords records of kFields values of 8 characters, and a body of 30 lines.
std::string largeDataFile() {
    std::string codes;
    std::string values;
    for (int field = 0; field < kFields; ++field)
        codes += (field > 0 ? "," : "") + std::string("F") + static_cast<char>('A' + field);
    char value[16];
    for (int i = 0; i < kRecords * kFields; ++i) {
        std::snprintf(value, sizeof value, "%s%08d", i > 0 ? "," : "", i);
        values += value;
    }
    std::string file = "A\r\n0001\r\nSKU 1\r\n" + codes + "\r\n" + values + "\r\n00TITLE\r\n";
    for (int line = 1; line < 30; ++line)
        file += (line % 3 == 0 ? "00^FO10,10^A0N,30,30^FDfixed text^FS" : "FA^FO50,50^FD") +
                std::string("\r\n");
    return file;
}

// One field and 400,000 empty values: records of one byte each, so that anything kept for each
// record outweighs the file.
std::string tinyRecordsFile() {
    return "A\r\n0001\r\nSKU 1\r\nFA\r\n" + std::string(399999, ',') + "\r\nFA^FD\r\n";
}

TEST(DataFileMemoryTest, APassOverManyRecordsHoldsLittleMoreThanTheFile) {
    struct Case {
        const char* title;
        std::string file;
        std::size_t records;
    };
    const Case cases[] = {
        {"50,000 records of 20 values", largeDataFile(), kRecords},
        {"400,000 records of one empty value", tinyRecordsFile(), 400000},
    };
    for (const Case& c : cases) {
        testing::TempFolder jobs;
        long fileSize = static_cast<long>(c.file.size());
        jobs.write("big.001", c.file);
        FolderFiles folder;
        ASSERT_TRUE(enterFolder(folder, jobs.path()));
        folder.jobFiles.selected.assign(1, true);
        ControlFileView control;
        PrintOptions printOptions;
        LabelOptions options = {false, "", false, PrinterLanguage::Zebra};

        testing::startCountingHeap();
        std::size_t labels = 0;
        {
            SelectedFilesPassJobs pass(folder, control, printOptions, options, "",
                                       SerialPortHandOff({}));
            while (std::optional<LabelJob> job = pass.next())
                ++labels;
        }
        testing::stopCountingHeap();
        EXPECT_EQ(labels, c.records) << c.title;
        EXPECT_LE(testing::heapPeak(), 2 * fileSize)
            << c.title << ": peak " << testing::heapPeak() << " bytes for a file of " << fileSize;
    }
}

}  // namespace
}  // namespace zorvik
