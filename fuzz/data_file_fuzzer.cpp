// Data-file assembly: the record table, the label of each record in both passes and the print
// options. Input: a job file; its last bytes also choose the options and the printer language.
// Reading the file raises nothing but the run-time error; a file that reads builds every label
// without any error; the table holds whole records; the options change lines but never their
// number; no "@" line reaches a label unless a MONARCH printer gets the selected files.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "jobs/line_commands.h"
#include "jobs/run_time_error.h"
#include "jobs/text_lines.h"
#include "orders/data_file.h"
#include "orders/label_assembly.h"
#include "orders/label_options.h"
#include "orders/record_table.h"

namespace {

using zorvik::LabelOptions;
using zorvik::Lines;
using zorvik::PreparedFile;
using zorvik::PrinterLanguage;
using zorvik::PrintPass;
using zorvik::fuzz::require;

// Enough records to reach every path, few enough to keep each input fast.
constexpr std::size_t kRecordsChecked = 64;
constexpr std::array<std::string_view, 5> kQuantities = {"", "7", "0002", "12.5", "@"};

void checkTable(const Lines& job, const PreparedFile& file) {
    require(file.header == Lines(job.begin(), job.begin() + 3), "the header is lines 1 to 3");
    require(file.labelType == job[0].substr(0, 1), "the label type is line 1's first character");
    Lines body = job.size() > 5 ? Lines(job.begin() + 5, job.end()) : Lines();
    require(file.body == body, "the body is line 6 to the end");
    const zorvik::RecordTable& table = file.records;
    require(table.recordCount >= 1, "a file has at least one record");
    std::size_t lastRecord = std::min(table.recordCount, kRecordsChecked);
    for (std::size_t record = 1; record <= lastRecord; ++record) {
        require(table.recordValues(record).size() == table.fieldCodes.size(),
                "every record has one value per field");
    }
    if (!table.fieldCodes.empty()) {
        auto commas = std::count(job[3].begin(), job[3].end(), ',');
        require(table.fieldCodes.size() == static_cast<std::size_t>(commas) + 1,
                "every comma of line 4 starts a field code");
    }
}

void checkLabel(const PreparedFile& file, std::size_t record, const LabelOptions& options,
                PrintPass pass) {
    LabelOptions none;
    none.language = options.language;
    Lines plain = zorvik::buildLabel(file, record, none, pass);
    Lines label = zorvik::buildLabel(file, record, options, pass);
    require(label.size() == plain.size(), "the options never add or remove a line");
    bool keepsMarker =
        pass == PrintPass::SelectedFiles && options.language == PrinterLanguage::Monarch;
    if (!keepsMarker) {
        require(std::find(label.begin(), label.end(), zorvik::kBlankLineMarker) == label.end(),
                "no @ line reaches the label");
    }
    if (file.records.fieldCodes.empty() && pass == PrintPass::PurchaseOrder) {
        auto markers = std::count(file.body.begin(), file.body.end(), zorvik::kBlankLineMarker);
        require(plain.size() == file.body.size() - static_cast<std::size_t>(markers),
                "without fields every body line but @ gives one label line");
    }
}

void checkFile(const Lines& job, const LabelOptions& options) {
    PreparedFile file;
    try {
        file = zorvik::prepareFile(job);
    } catch (const zorvik::RunTimeError&) {
        return;
    }
    checkTable(job, file);
    try {
        std::size_t records = std::min(file.records.recordCount, kRecordsChecked);
        for (std::size_t record = 1; record <= records; ++record) {
            checkLabel(file, record, options, PrintPass::PurchaseOrder);
            checkLabel(file, record, options, PrintPass::SelectedFiles);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        require(false, "a file that reads builds every label without an error");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    LabelOptions options;
    options.printOnly = input.ConsumeBool();
    options.changeSensor = input.ConsumeBool();
    options.language = static_cast<PrinterLanguage>(input.ConsumeIntegralInRange(0, 4));
    options.quantityText = input.PickValueInArray(kQuantities);
    Lines job = zorvik::splitLines(input.ConsumeRemainingBytesAsString());
    try {
        checkFile(job, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        require(false, "reading a data file raises nothing but the run-time error");
    }
    return 0;
}
