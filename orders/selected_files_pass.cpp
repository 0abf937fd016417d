/*
 * Hands out the selected-files pass one job at a time. next() first drains the file in progress,
 * then opens the next selected name. An ordinary file gives one standard-run job; a data file is
 * kept in file_ and walked record by record, with the serial-port start slotted between records.
 * Only a file's last job unselects it, and jobSent counts finished files for filesLeft.
 */
#include "orders/selected_files_pass.h"

#include "jobs/job_file.h"
#include "jobs/run_time_error.h"
#include "print/standard_run.h"

namespace zorvik {

SelectedFilesPassJobs::SelectedFilesPassJobs(const FolderFiles& folder,
                                             const ControlFileView& control,
                                             const PrintOptions& printOptions, LabelOptions options,
                                             std::string labelTypeLoaded,
                                             SerialPortHandOff serialPort)
    : folder_(folder),
      control_(control),
      printOptions_(printOptions),
      options_(std::move(options)),
      names_(folder.jobFiles.selectedNames()),
      stock_(std::move(labelTypeLoaded)),
      serialPort_(std::move(serialPort)) {}

std::optional<LabelJob> SelectedFilesPassJobs::next() {
    std::optional<LabelJob> job = file_ ? nextOfCurrentFile() : std::nullopt;
    // No current file, or one with nothing left, moves on to the next name; the reset also stops
    // giveBack from reaching a finished file.
    if (!job) {
        file_.reset();
        if (nextName_ < names_.size())
            job = firstJobOf(names_[nextName_++]);
    }
    if (job) {
        // Only the job that ends its file takes the file off the selection and its line off the
        // summary, so a stopped run prints that file again.
        job->unselectsFile = job->endsFile;
        job->dropsSummaryLine = job->endsFile;
    }
    return job;  // the one return: the job is not moved on the way out
}

void SelectedFilesPassJobs::jobSent(const LabelJob& job) {
    // Counted when sent, not when handed out, so a job that is given back never counts its file as
    // done.
    if (job.endsFile)
        ++filesFinished_;
}

std::optional<LabelJob> SelectedFilesPassJobs::nextOfCurrentFile() {
    bool recordsDone = file_->done();
    // Once the records are done, the start is taken even before it is due, so it becomes the
    // file's last job; until then, a start that is not yet due lets the next record go first.
    if (std::optional<LabelJob> start = serialPort_.startJob(recordsDone)) {
        start->endsFile = recordsDone;
        return start;
    }
    if (recordsDone)
        return std::nullopt;
    return recordJob();
}

LabelJob SelectedFilesPassJobs::firstJobOf(const std::string& name) {
    return aboutFile(name, [&] {
        Lines job = readLines(folder_.current / name);
        if (holdsPrinterDataFromLine5(job)) {
            SummaryEntry entry = {buildSummaryLine(job, name), name};
            // Never empty: only a data file has no standard-run job.
            LabelJob label = *standardRunJob(entry, job, folder_, control_, printOptions_);
            // The first character of the file's first line is what stock_ compares with the loaded
            // stock here.
            label.labelChangeBefore = stock_.changeTo(charsAt(job.front(), 1, 1));
            return label;
        }
        file_.emplace(name, prepareFile(std::move(job)), options_, PrintPass::SelectedFiles);
        // A saved record beyond the file's record count means the file changed since the stop, so
        // this throws instead of printing other records.
        if (auto first = firstRecord_.find(name); first != firstRecord_.end()) {
            if (first->second > file_->recordCount())
                throw RunTimeError("El archivo no tiene registro " + std::to_string(first->second) +
                                   ": cambió desde la impresión detenida.");
            file_->startAt(first->second);
        }
        title_ = selectedFileTitle(file_->summaryLine());
        return recordJob();
    });
}

LabelJob SelectedFilesPassJobs::recordJob() {
    LabelJob job = file_->next();
    job.title = title_;
    job.labelChangeBefore = stock_.changeTo(file_->labelType());
    if (goesToSerialPort(PrintPass::SelectedFiles, options_.language, *job.record))
        job = serialPort_.handOff(std::move(job));
    if (serialPort_.pending())
        job.endsFile = false;  // the start of the batch file ends it
    return job;
}

void SelectedFilesPassJobs::giveBack(LabelJob&& job) {
    if (file_)
        file_->giveBack(std::move(job));
}

}  // namespace zorvik
