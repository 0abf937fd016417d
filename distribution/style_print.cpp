/*
 * Yields one label job per record, across every file of the walk. Between calls it holds the
 * current prepared file and the last record printed. next() lets haveRecordToPrint move to a file
 * with records left, then builds the next record's label, applies the options and marks the job
 * that ends its file.
 */
#include "distribution/style_print.h"

#include "distribution/distribution_label.h"
#include "jobs/job_file.h"
#include "orders/record_label_job.h"
#include "orders/work_file_names.h"

namespace zorvik {

namespace {
// The style print reads no fixed codes; empty body lines stay.
constexpr BodyLineRules kStyleLabelRules = {.fixedCodes = false, .keepsEmptyLines = true};
}  // namespace

StylePrintJobs::StylePrintJobs(FileWalk files, LabelOptions options)
    : files_(std::move(files)), options_(std::move(options)) {}

std::optional<LabelJob> StylePrintJobs::next() {
    if (!haveRecordToPrint())
        return std::nullopt;
    ++record_;
    Lines label = assembleLabel(file_->body, file_->records, record_, kStyleLabelRules);
    applyDistributionOptions(label, file_->header, options_);
    LabelJob job = recordLabelJob(files_.currentName(), record_, title_, std::move(label),
                                  labelWorkFile(PrintPass::SelectedFiles, record_));
    // True only for the file's last record, so jobSent advances the walk's sent count once per
    // file.
    job.endsFile = record_ == file_->records.recordCount;
    return job;
}

bool StylePrintJobs::haveRecordToPrint() {
    // A loop rather than a single test, so a file whose table counts zero records is passed over;
    // the title is rebuilt from each new file's header.
    while (!file_ || record_ == file_->records.recordCount) {
        file_ = files_.next();
        if (!file_)
            return false;
        record_ = 0;
        title_ = selectedFileTitle(buildSummaryLine(file_->header, files_.currentName()));
    }
    return true;
}

}  // namespace zorvik
