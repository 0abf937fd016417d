/*
 * Plans and performs "Reenviar". planResend cancels every undelivered job, asks the spooler again
 * through the tracker and keeps for resending only the jobs known to have ended; the rest become
 * lines of explanation. resendLabels groups the labels by folder and printer. Each group runs a
 * print session over a fresh raw channel, and ResentLabels rebuilds each label from its file with
 * the recipe its first run used. Labels that cannot be rebuilt are skipped and gathered with the
 * given notSent lines into one closing message.
 */
#include "session/resend.h"

#include <algorithm>

#include "jobs/cp1252.h"
#include "jobs/file_mask.h"
#include "jobs/folder_browser.h"
#include "jobs/job_file.h"
#include "jobs/run_time_error.h"
#include "orders/purchase_order_file_job.h"
#include "orders/record_labels.h"
#include "print/standard_run.h"

namespace zorvik {

namespace {

constexpr const char* kChangedFile = "el archivo ya no es el que se imprimió";

// The jobs of the labels of one folder, made again one at a time.
class ResentLabels : public LabelJobSource {
  public:
    ResentLabels(const std::filesystem::path& folder, const PrintOptions& options,
                 std::vector<TakenJob> labels, std::vector<std::string>& notSent)
        : options_(options), labels_(std::move(labels)), notSent_(notSent) {
        // folder_ is a private FolderFiles, separate from the window's, set up with only the path
        // and the control-file list.
        folder_.current = folder;
        pointFileList(folder_.controlFiles, folder, kControlFileMask);
    }

    std::optional<LabelJob> next() override {
        // next_ moves on before the label is tried, so a label that fails is not tried again on
        // the next call.
        while (next_ < labels_.size()) {
            const TakenJob& label = labels_[next_++];
            try {
                // remake returns nullopt after recording its own reason, and a RunTimeError is
                // recorded in the catch; either way the loop goes on to count the label as
                // skipped.
                if (std::optional<LabelJob> job =
                        aboutFile(label.fileName, [&] { return remake(label); }))
                    return job;
            } catch (const RunTimeError& error) {
                notSent_.push_back(describe(label) + ": " + error.what());
            }
            ++skipped_;
        }
        return std::nullopt;
    }
    // Labels still to go are the total less those sent and skipped: 5 labels with 2 sent and 1
    // skipped leave 2.
    std::size_t filesLeft() const override { return labels_.size() - sent_ - skipped_; }
    void jobSent(const LabelJob&) override { ++sent_; }

  private:
    std::string describe(const TakenJob& label) const {
        // A record number is appended only for labels that carry one, as in " (registro 7)".
        return textForDisplay((folder_.current / label.fileName).string()) +
               (label.record ? " (registro " + std::to_string(*label.record) + ")" : "");
    }

    // The job of `label` as its run made it; nullopt, naming why, when the file no longer fits.
    std::optional<LabelJob> remake(const TakenJob& label) {
        Lines lines = readLines(folder_.current / label.fileName);
        std::optional<LabelJob> job;
        switch (label.recipe) {
            case JobRecipe::StandardRun:
                job = standardRunJob(entryOf(lines, label), lines, folder_, control(), options_);
                break;
            case JobRecipe::PurchaseOrderFile:
                if (holdsPrinterDataFromLine5(lines) || !isDataFile(lines))
                    job = purchaseOrderFileJob(entryOf(lines, label), std::move(lines),
                                               labelOptions());
                break;
            case JobRecipe::SelectedFilesRecord:
                job = recordJob(std::move(lines), label, PrintPass::SelectedFiles);
                break;
            case JobRecipe::PurchaseOrderRecord:
                job = recordJob(std::move(lines), label, PrintPass::PurchaseOrder);
                break;
            // This case returns before the nullopt check below, so its own reason is recorded
            // instead of the changed-file one.
            case JobRecipe::Unrepeatable:
                notSent_.push_back(describe(label) +
                                   ": esta impresión no se repite etiqueta por etiqueta; "
                                   "imprímala otra vez desde su vista");
                return std::nullopt;
        }
        if (!job) {
            notSent_.push_back(describe(label) + ": " + kChangedFile);
            return std::nullopt;
        }
        // A resent label neither unselects its file nor drops a summary line, and each one counts
        // as ending its file.
        job->unselectsFile = false;
        job->dropsSummaryLine = false;
        job->endsFile = true;
        return job;
    }

    std::optional<LabelJob> recordJob(Lines lines, const TakenJob& label, PrintPass pass) {
        if (holdsPrinterDataFromLine5(lines))
            return std::nullopt;
        PreparedFile file = prepareFile(std::move(lines));
        // A label with no record number stands for record 1; a record past the file's count means
        // the file changed, as with record 8 of a 6-record file.
        std::size_t record = label.record.value_or(1);
        if (record < 1 || record > file.records.recordCount)
            return std::nullopt;
        RecordLabels labels(label.fileName, std::move(file), labelOptions(), pass);
        LabelJob job = labels.jobOf(record);
        job.title = selectedFileTitle(labels.summaryLine());
        return job;
    }

    SummaryEntry entryOf(const Lines& lines, const TakenJob& label) const {
        return {buildSummaryLine(lines, label.fileName), label.fileName};
    }

    // The folder's control file, read once: its printer language picks the quantity command.
    const ControlFileView& control() {
        // The flag is set only after a successful read, so a read error is recorded against the
        // current label and the read is tried again for the next one.
        if (!controlRead_) {
            readControlFile(control_, folder_);
            controlRead_ = true;
        }
        return control_;
    }

    LabelOptions labelOptions() {
        return {options_.printOnly, options_.quantityText, options_.changeSensor,
                printerLanguageFromName(control().header.printerLanguage)};
    }

    const PrintOptions& options_;
    FolderFiles folder_;
    ControlFileView control_;
    bool controlRead_ = false;
    std::vector<TakenJob> labels_;
    std::vector<std::string>& notSent_;
    std::size_t next_ = 0;
    std::size_t sent_ = 0;
    std::size_t skipped_ = 0;
};

// The labels by folder and printer, each group where its first label stands.
std::vector<std::vector<TakenJob>> byFolderAndPrinter(const std::vector<TakenJob>& labels) {
    std::vector<std::vector<TakenJob>> folders;
    for (const TakenJob& label : labels) {
        // The linear search keeps the groups in order of first appearance: labels from folders A,
        // B and A on one printer give [A, A] and then [B].
        auto same = std::find_if(folders.begin(), folders.end(), [&](const auto& folder) {
            return folder.front().folder == label.folder && folder.front().printer == label.printer;
        });
        if (same == folders.end())
            folders.push_back({label});
        else
            same->push_back(label);
    }
    return folders;
}

}  // namespace

ResendPlan planResend(DeliveryTracker& tracker, platform::Spooler& spooler) {
    // Every undelivered job is cancelled before the tracker is updated, so the update sees each
    // job's state after the cancel.
    for (const DeliveryTracker::Undelivered& job : tracker.undelivered())
        spooler.cancelJob(job.job.printer, job.job.jobId);
    tracker.update(spooler);
    ResendPlan plan;
    for (const DeliveryTracker::Undelivered& job : tracker.undelivered()) {
        // There are three cases: ended jobs are resent, unconfirmed ones are reported with their
        // reason, and the rest, which the cancel did not end, are reported as not cancelled.
        if (job.ended)
            plan.labels.push_back(job.job);
        else if (job.unconfirmed)
            plan.notSent.push_back(describeJobFile(job.job) + ": " + job.reason);
        else
            plan.notSent.push_back(describeJobFile(job.job) + ": " + job.reason +
                                   "; no se pudo cancelar");
    }
    return plan;
}

RunOutcome resendLabels(const PrintOptions& options, platform::Spooler& spooler, Operator& op,
                        const std::vector<TakenJob>& labels, std::vector<std::string> notSent) {
    RunOutcome outcome = RunOutcome::Completed;
    for (std::vector<TakenJob>& group : byFolderAndPrinter(labels)) {
        std::string folder = group.front().folder;
        // Each group gets a new channel pointed at that group's printer.
        RawChannel channel(spooler);
        channel.setPrinterName(group.front().printer);
        ResentLabels jobs(folder, options, std::move(group), notSent);
        // No job-file list, summary or progress value is passed, so the run leaves the window's
        // state untouched.
        PrintSession session(channel, op, {nullptr, nullptr, nullptr, folder});
        outcome = session.run(jobs);
        // A run that does not complete stops the remaining groups, and their labels are neither
        // sent nor added to notSent.
        if (outcome != RunOutcome::Completed)
            break;
    }
    // notSent holds the caller's lines first, then the lines each group's ResentLabels added, in
    // group order.
    if (!notSent.empty()) {
        std::string message = "No se reenviaron:";
        for (const std::string& line : notSent)
            message += "\n" + line;
        op.showMessage(message, MessageKind::Information);
    }
    return outcome;
}

}  // namespace zorvik
