/*
 * Yields one job per walked file: its body filled with the fixed record of the view's table and
 * given the distribution options, kept in that record's store work file.
 */
#include "distribution/element_print.h"

#include "distribution/distribution_label.h"
#include "orders/record_label_job.h"

namespace zorvik {

// table_ is held by reference, so the table must outlive these jobs; printDistribution passes
// view.table and runs them within the same call.
ElementPrintJobs::ElementPrintJobs(FileWalk files, const RecordTable& table, std::size_t element,
                                   std::string summaryLine, LabelOptions options)
    : files_(std::move(files)),
      table_(table),
      element_(element),
      title_(selectedFileTitle(summaryLine)),
      options_(std::move(options)) {}

std::optional<LabelJob> ElementPrintJobs::next() {
    std::optional<PreparedFile> file = files_.next();
    if (!file)
        return std::nullopt;
    Lines label = assembleLabel(file->body, table_, element_, kStoreLabelRules);
    applyDistributionOptions(label, file->header, options_);
    return recordLabelJob(files_.currentName(), element_, title_, std::move(label),
                          storeWorkFile(element_));
}

}  // namespace zorvik
