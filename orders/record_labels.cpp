#include "orders/record_labels.h"

#include "jobs/job_file.h"
#include "orders/record_label_job.h"
#include "orders/work_file_names.h"

namespace zorvik {

RecordLabels::RecordLabels(std::string fileName, PreparedFile file, LabelOptions options,
                           PrintPass pass)
    : fileName_(std::move(fileName)),
      file_(std::move(file)),
      options_(std::move(options)),
      pass_(pass) {}

std::string RecordLabels::summaryLine() const {
    return buildSummaryLine(file_.header, fileName_);
}

LabelJob RecordLabels::next() {
    ++record_;
    LabelJob job =
        recordLabelJob(fileName_, record_, "", buildLabel(file_, record_, options_, pass_),
                       labelWorkFile(pass_, record_));
    job.endsFile = done();
    return job;
}

}  // namespace zorvik
