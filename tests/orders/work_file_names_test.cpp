/*
 * Checks the work-file name for each pass and record, and that only record 1 of a Monarch
 * selected-files run goes to the serial port through a one-line batch file.
 */
#include "orders/work_file_names.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(WorkFileNamesTest, NameTheRecordOfEachPass) {
    EXPECT_EQ(labelWorkFile(PrintPass::PurchaseOrder, 1), "C:\\OC_1.txt");
    EXPECT_EQ(labelWorkFile(PrintPass::PurchaseOrder, 1234), "C:\\OC_1234.txt");
    EXPECT_EQ(labelWorkFile(PrintPass::SelectedFiles, 12), "C:\\LISTBOX12_12.txt");
}

// Every other combination of pass, language or record goes to the spooler instead.
TEST(WorkFileNamesTest, OnlyRecordOneOfMonarchSelectedFilesGoesToTheSerialPort) {
    EXPECT_TRUE(goesToSerialPort(PrintPass::SelectedFiles, PrinterLanguage::Monarch, 1));
    EXPECT_FALSE(goesToSerialPort(PrintPass::SelectedFiles, PrinterLanguage::Monarch, 2));
    EXPECT_FALSE(goesToSerialPort(PrintPass::SelectedFiles, PrinterLanguage::Zebra, 1));
    EXPECT_FALSE(goesToSerialPort(PrintPass::PurchaseOrder, PrinterLanguage::Monarch, 1));
    EXPECT_EQ(serialPortBatchLines(), Lines{"copy C:\\LISTBOX12_1.TXT /b com1:"});
}

}  // namespace
}  // namespace zorvik
