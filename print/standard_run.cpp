#include "print/standard_run.h"

#include "jobs/cp1252.h"
#include "jobs/job_file.h"
#include "jobs/line_commands.h"
#include "jobs/quantity_rules.h"
#include "jobs/run_time_error.h"
#include "print/output_lines.h"
#include "print/work_files.h"

namespace zorvik {

namespace {

constexpr const char* kLabelChange = "Se Detecta Cambio de Etiqueta a ";

// The question to ask once the first file has been sent: the next one takes other labels.
std::string labelChangeAfterFirst(const SummaryList& summary) {
    if (summary.size() < 2 || labelTypeOf(summary[1]) == labelTypeOf(summary[0]))
        return "";
    return kLabelChange + textForDisplay(labelTypeOf(summary[1]));
}

Lines printAllLines(const Lines& job, const PrintOptions& options, LabelJob& label) {
    Lines output = buildOutputLines(job, options.changeSensor);
    applyBlankLineMarker(output);
    label.workFiles = {workFileOf(std::string(kListFile), {}),
                       workFileOf(std::string(kList2File), output),
                       workFileOf(std::string(kList3File), sendList(output))};
    return output;
}

Lines printOnlyLines(Lines job, const Lines& control, const std::string& controlName,
                     const ControlFileView& view, const PrintOptions& options, LabelJob& label) {
    PrinterLanguage language = printerLanguageFromName(view.header.printerLanguage);
    bool needsControlPrefix = !quantityPrefix(language) || language == PrinterLanguage::Sato;
    std::string controlPrefix;
    if (needsControlPrefix)
        controlPrefix = aboutFile(controlName, [&] { return lineAt(control, 9); });
    applyContainedTextQuantityRule(job, language, options.quantityText, controlPrefix);
    Lines output = buildOutputLines(job, options.changeSensor);
    applyBlankLineMarker(output);
    label.workFiles = {workFileOf(std::string(kListFile), output)};
    return output;
}

}  // namespace

std::optional<LabelJob> standardRunJob(const SummaryEntry& entry, const Lines& job,
                                       const FolderFiles& folder, const ControlFileView& control,
                                       const PrintOptions& options) {
    Lines controlLines;
    std::string controlName;
    if (!options.printAll) {
        std::filesystem::path controlPath = controlFilePath(folder);
        controlName = controlPath.filename().string();
        controlLines = aboutFile(controlName, [&] { return readLines(controlPath); });
    }
    if (isDataFile(job))
        return std::nullopt;
    LabelJob label;
    label.fileName = entry.fileName;
    label.title = selectedFileTitle(entry.line);
    Lines output = options.printAll
                       ? printAllLines(job, options, label)
                       : printOnlyLines(job, controlLines, controlName, control, options, label);
    label.text = joinWithCrLf(sendList(output));
    return label;
}

StandardRunJobs::StandardRunJobs(const FolderFiles& folder, const SummaryList& summary,
                                 const ControlFileView& control, const PrintOptions& options)
    : folder_(folder), summary_(summary), control_(control), options_(options) {}

std::optional<LabelJob> StandardRunJobs::next() {
    if (summary_.empty() || metDataFile_)
        return std::nullopt;
    const SummaryEntry& entry = summary_.front();
    std::optional<LabelJob> label = aboutFile(entry.fileName, [&] {
        Lines job = readLines(folder_.current / entry.fileName);
        return standardRunJob(entry, job, folder_, control_, options_);
    });
    if (!label) {
        metDataFile_ = true;
        return std::nullopt;
    }
    label->labelChangeAfter = labelChangeAfterFirst(summary_);
    label->unselectsFile = true;
    label->dropsSummaryLine = true;
    sentAny_ = true;
    return label;
}

std::string StandardRunJobs::labelTypeLoaded() const {
    return sentAny_ && !summary_.empty() ? labelTypeOf(summary_.front()) : std::string();
}

}  // namespace zorvik
