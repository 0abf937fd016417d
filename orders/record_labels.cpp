#include "orders/record_labels.h"

#include "jobs/job_file.h"
#include "orders/work_file_names.h"

namespace zorvik {

RecordLabels::RecordLabels(std::string fileName, PreparedFile file, const LabelOptions& options,
                           PrintPass pass)
    : fileName_(std::move(fileName)),
      file_(std::move(file)),
      plan_(file_, options, pass),
      pass_(pass) {}

std::string RecordLabels::summaryLine() const {
    return buildSummaryLine(file_.header, fileName_);
}

LabelJob RecordLabels::next() {
    ++record_;
    std::string label;
    std::size_t sent = plan_.write(record_, label);
    LabelJob job;
    job.fileName = fileName_;
    job.record = record_;
    // Kept whole in its work file; its first line is not sent.
    job.text = std::move(label);
    job.sentFrom = sent;
    job.workFiles.push_back({labelWorkFile(pass_, record_), {}, WorkFileText::WholeJob});
    job.endsFile = done();
    return job;
}

}  // namespace zorvik
