/*
 * Builds the drive-C work file names for label records, decides which record goes to the MONARCH
 * serial port, and gives the content of the batch file.
 */
#include "orders/work_file_names.h"

#include <algorithm>
#include <charconv>

namespace zorvik {

namespace {
constexpr std::string_view kPurchaseOrderWorkFilePrefix = "C:\\OC_";
constexpr std::string_view kSelectedFilesWorkFilePrefix = "C:\\LISTBOX12_";
constexpr std::string_view kWorkFileExtension = ".txt";
constexpr std::size_t kSerialPortRecord = 1;
// The buffer in writeLabelWorkFile is sized from this and kLongestRecordNumber, so std::to_chars
// always has room for the digits.
constexpr std::size_t kLongestPrefix =
    std::max(kPurchaseOrderWorkFilePrefix.size(), kSelectedFilesWorkFilePrefix.size());
constexpr std::size_t kLongestRecordNumber = 20;  // the digits of any std::size_t
}  // namespace

std::string labelWorkFile(PrintPass pass, std::size_t record) {
    std::string name;
    writeLabelWorkFile(pass, record, name);
    return name;
}

void writeLabelWorkFile(PrintPass pass, std::size_t record, std::string& name) {
    std::string_view prefix = pass == PrintPass::PurchaseOrder ? kPurchaseOrderWorkFilePrefix
                                                               : kSelectedFilesWorkFilePrefix;
    // Made in place and put in `name` at once: called for every label of a data file.
    char text[kLongestPrefix + kLongestRecordNumber + kWorkFileExtension.size()];
    char* end = std::copy(prefix.begin(), prefix.end(), text);
    // For example, the selected-files pass with record 12: "C:\LISTBOX12_", then "12", then ".txt"
    // gives C:\LISTBOX12_12.txt.
    end = std::to_chars(end, end + kLongestRecordNumber, record).ptr;
    end = std::copy(kWorkFileExtension.begin(), kWorkFileExtension.end(), end);
    name.assign(text, end);
}

bool goesToSerialPort(PrintPass pass, PrinterLanguage language, std::size_t record) {
    // Only record 1 qualifies, because its work file is the one that kSerialPortCopyLine copies.
    return pass == PrintPass::SelectedFiles && language == PrinterLanguage::Monarch &&
           record == kSerialPortRecord;
}

Lines serialPortBatchLines() {
    return {std::string(kSerialPortCopyLine)};
}

}  // namespace zorvik
