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
    LabelJob job;
    // The room of the job given back last: the labels of one file are much alike, so its text
    // is overwritten rather than allocated and filled again.
    job.text = std::move(spareText_);
    job.title = std::move(spareTitle_);
    job.title.clear();
    job.workFiles = std::move(spareWorkFiles_);
    job.workFiles.resize(1);
    WorkFile& workFile = job.workFiles.front();
    workFile.text.clear();
    workFile.holds = WorkFileText::WholeJob;
    writeLabelWorkFile(pass_, record_, workFile.windowsPath);
    job.fileName = fileName_;
    job.record = record_;
    job.recipe = pass_ == PrintPass::SelectedFiles ? JobRecipe::SelectedFilesRecord
                                                   : JobRecipe::PurchaseOrderRecord;
    // Kept whole in its work file; its first line is not sent.
    job.sentFrom = plan_.write(record_, job.text);
    job.endsFile = done();
    return job;
}

LabelJob RecordLabels::jobOf(std::size_t record) {
    record_ = record - 1;
    return next();
}

void RecordLabels::giveBack(LabelJob&& job) {
    spareText_ = std::move(job.text);
    spareTitle_ = std::move(job.title);
    spareWorkFiles_ = std::move(job.workFiles);
}

}  // namespace zorvik
