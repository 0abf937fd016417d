/*
 * Hands out the purchase-order pass one job at a time. next() keeps drawing record labels from the
 * open data file in file_ until it is done, then takes the next summary entry of the group. An
 * ordinary file yields its single job at once, while any other file is prepared and held, its
 * title kept for every record. Each job carries the label change its type needs against the stock
 * loaded so far.
 */
#include "orders/purchase_order_pass.h"

#include "jobs/job_file.h"
#include "jobs/run_time_error.h"
#include "orders/purchase_order_file_job.h"

namespace zorvik {

PurchaseOrderPassJobs::PurchaseOrderPassJobs(std::filesystem::path folder,
                                             const SummaryList& summary, std::size_t count,
                                             LabelOptions options, std::string labelTypeLoaded)
    : folder_(std::move(folder)),
      options_(std::move(options)),
      group_(summary, count),
      stock_(std::move(labelTypeLoaded)) {}

std::optional<LabelJob> PurchaseOrderPassJobs::next() {
    if (file_ && !file_->done())
        return recordJob();
    file_.reset();
    const SummaryEntry* entry = group_.next();
    if (entry == nullptr)
        return std::nullopt;
    // Errors while reading or preparing the file pass through aboutFile with the entry's file
    // name.
    return aboutFile(entry->fileName, [&] { return firstJobOf(*entry); });
}

LabelJob PurchaseOrderPassJobs::firstJobOf(const SummaryEntry& entry) {
    Lines job = readLines(folder_ / entry.fileName);
    if (holdsPrinterDataFromLine5(job)) {
        std::string type = charsAt(job.front(), 1, 1);
        LabelJob label = purchaseOrderFileJob(entry, std::move(job), options_);
        label.labelChangeBefore = stock_.changeTo(type);
        return label;
    }
    file_.emplace(entry.fileName, prepareFile(std::move(job)), options_, PrintPass::PurchaseOrder);
    title_ = selectedFileTitle(entry.line);
    return recordJob();
}

LabelJob PurchaseOrderPassJobs::recordJob() {
    LabelJob job = file_->next();
    job.title = title_;
    job.labelChangeBefore = stock_.changeTo(file_->labelType());
    // The summary line goes only with the file's last record.
    job.dropsSummaryLine = job.endsFile;
    return job;
}

void PurchaseOrderPassJobs::giveBack(LabelJob&& job) {
    if (file_)
        file_->giveBack(std::move(job));
}

}  // namespace zorvik
