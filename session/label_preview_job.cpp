/*
 * Builds the text that a print of one job file in the open folder would send, without sending it.
 * An ordinary file goes through the standard run's job builder. A data file goes through
 * prepareFile and buildLabel for one record. The work runs inside aboutFile under the file's name,
 * and the printer language is taken from the control-file header.
 */
#include "session/label_preview_job.h"

#include "jobs/job_file.h"
#include "jobs/run_time_error.h"
#include "orders/data_file.h"
#include "orders/label_job_text.h"
#include "print/standard_run.h"
#include "session/print_dispatch.h"

namespace zorvik {

PreviewJob previewJob(const MainState& state, const std::string& fileName, std::size_t record) {
    PreviewJob preview;
    preview.language = printerLanguageFromName(state.control.header.printerLanguage);
    aboutFile(fileName, [&] {
        Lines job = readLines(state.folder.current / fileName);
        if (!isDataFile(job)) {
            SummaryEntry entry{buildSummaryLine(job, fileName), fileName};
            std::optional<LabelJob> label =
                standardRunJob(entry, job, state.folder, state.control, state.options);
            preview.text = std::string(label->sentText());
            return;
        }
        PreparedFile file = prepareFile(std::move(job));
        // The record count is stored before the range check, so a caller that gets a preview back
        // sees it even for record 1.
        preview.records = file.records.recordCount;
        // Records count from 1: with 3 records, 0 and 4 are refused, and 1 to 3 pass.
        if (record < 1 || record > preview.records) {
            throw RunTimeError("El registro " + std::to_string(record) +
                               " no existe: el archivo tiene " + std::to_string(preview.records) +
                               " registros");
        }
        preview.text =
            labelJobText(buildLabel(file, record, labelOptionsOf(state), PrintPass::SelectedFiles));
    });
    return preview;
}

}  // namespace zorvik
