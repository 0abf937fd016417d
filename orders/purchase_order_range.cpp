/*
 * Runs "Imprimir" over the ordinary files of the chosen group in summary order. Each call takes
 * the next entry, reads its file, reads the control file again so the printer language is current,
 * and builds the job with purchaseOrderFileJob plus the label change its type needs. The first
 * data file ends the run for good.
 */
#include "orders/purchase_order_range.h"

#include "jobs/job_file.h"
#include "jobs/run_time_error.h"
#include "orders/purchase_order_file_job.h"

namespace zorvik {

namespace {
constexpr std::size_t kPrinterLanguageLine = 8;
}

PurchaseOrderRangeJobs::PurchaseOrderRangeJobs(const FolderFiles& folder,
                                               const SummaryList& summary, ControlFileView& control,
                                               const PrintOptions& options, JobFileRange range)
    : folder_(folder),
      control_(control),
      options_(options),
      group_(summary, range.last >= range.first ? range.last - range.first + 1 : 0) {}

std::optional<LabelJob> PurchaseOrderRangeJobs::next() {
    // Once a data file has been met no further entry is taken, so every later call ends at once.
    const SummaryEntry* entry = metDataFile_ ? nullptr : group_.next();
    if (entry == nullptr)
        return std::nullopt;
    Lines job = readLines(folder_.current / entry->fileName);
    readControlFile();
    if (aboutFile(entry->fileName, [&] { return isDataFile(job); })) {
        metDataFile_ = true;
        return std::nullopt;
    }
    LabelOptions options = {options_.printOnly, options_.quantityText, options_.changeSensor,
                            printerLanguageFromName(control_.header.printerLanguage)};
    std::string type = charsAt(job.front(), 1, 1);
    LabelJob label = purchaseOrderFileJob(*entry, std::move(job), options);
    label.labelChangeBefore = stock_.changeTo(type);
    return label;
}

void PurchaseOrderRangeJobs::readControlFile() {
    control_.path = controlFilePath(folder_);
    control_.lines = readLines(control_.path);
    control_.header.printerLanguage = lineAt(control_.lines, kPrinterLanguageLine);
}

}  // namespace zorvik
