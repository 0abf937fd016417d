#include "distribution/distribution_label.h"

#include "orders/label_job_text.h"

namespace zorvik {

namespace {
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";
constexpr const char* kStoreWorkFilePrefix = "C:\\VELMOR_";
constexpr const char* kWorkFileExtension = ".txt";
// The purchase-order pass is the data-file pass that blanks "@" for every printer language.
constexpr PrintPass kBlanksEveryMarker = PrintPass::PurchaseOrder;
}  // namespace

std::string distributionJobTitle(const std::string& summaryLine) {
    return kTitlePrefix + summaryLine;
}

std::string storeWorkFile(std::size_t number) {
    return kStoreWorkFilePrefix + std::to_string(number) + kWorkFileExtension;
}

void applyDistributionOptions(Lines& label, const Lines& header, const LabelOptions& options) {
    applyLabelOptions(label, header, options, kBlanksEveryMarker);
}

LabelJob distributionJob(const std::string& fileName, std::size_t record, const std::string& title,
                         Lines label, const std::string& workFile) {
    LabelJob job;
    job.fileName = fileName;
    job.record = record;
    job.title = title;
    job.text = labelJobText(label);
    job.workFiles = {{workFile, std::move(label)}};
    return job;
}

}  // namespace zorvik
