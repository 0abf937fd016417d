/*
 * Turns a file walk into store-label jobs, skipping files that hold no record of the store.
 * storeJob assembles the file's store label, applies the distribution options with the file's
 * header, and wraps the label as a job named after the current file. The job is numbered with the
 * store's first record. Every job shares work file number 1 and the title built once from the
 * summary line.
 */
#include "distribution/store_print.h"

#include "distribution/distribution_label.h"
#include "distribution/store_label.h"
#include "orders/record_label_job.h"

namespace zorvik {

namespace {
// Every store label is kept under one number: the work file holds the last one sent.
constexpr std::size_t kStoreWorkFileNumber = 1;
}  // namespace

StorePrintJobs::StorePrintJobs(FileWalk files, std::string store, std::string summaryLine,
                               LabelOptions options)
    : files_(std::move(files)),
      store_(std::move(store)),
      title_(selectedFileTitle(summaryLine)),
      options_(std::move(options)) {}

std::optional<LabelJob> StorePrintJobs::next() {
    // Files without the store are skipped within one call, so one next() may read several files
    // before returning a job or nullopt.
    while (std::optional<PreparedFile> file = files_.next()) {
        if (std::optional<LabelJob> job = storeJob(*file))
            return job;
    }
    return std::nullopt;
}

std::optional<LabelJob> StorePrintJobs::storeJob(const PreparedFile& file) const {
    std::optional<std::size_t> record = storeRecord(file.records, store_);
    if (!record)
        return std::nullopt;
    Lines label = assembleStoreLabel(file.body, file.records, store_);
    applyDistributionOptions(label, file.header, options_);
    return recordLabelJob(files_.currentName(), *record, title_, std::move(label),
                          storeWorkFile(kStoreWorkFileNumber));
}

}  // namespace zorvik
