#include "orders/work_file_names.h"

#include <charconv>

namespace zorvik {

namespace {
constexpr std::string_view kPurchaseOrderWorkFilePrefix = "C:\\OC_";
constexpr std::string_view kSelectedFilesWorkFilePrefix = "C:\\LISTBOX12_";
constexpr std::string_view kWorkFileExtension = ".txt";
constexpr std::size_t kSerialPortRecord = 1;
}  // namespace

std::string labelWorkFile(PrintPass pass, std::size_t record) {
    std::string_view prefix = pass == PrintPass::PurchaseOrder ? kPurchaseOrderWorkFilePrefix
                                                               : kSelectedFilesWorkFilePrefix;
    char number[24];  // room for any record number
    std::string_view digits(number, std::to_chars(number, number + sizeof number, record).ptr);
    std::string name;
    name.reserve(prefix.size() + digits.size() + kWorkFileExtension.size());
    return name.append(prefix).append(digits).append(kWorkFileExtension);
}

bool goesToSerialPort(PrintPass pass, PrinterLanguage language, std::size_t record) {
    return pass == PrintPass::SelectedFiles && language == PrinterLanguage::Monarch &&
           record == kSerialPortRecord;
}

Lines serialPortBatchLines() {
    return {std::string(kSerialPortCopyLine)};
}

}  // namespace zorvik
