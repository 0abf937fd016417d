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
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";

// The question to ask once the first file has been sent: the next one takes other labels.
std::string labelChangeAfterFirst(const SummaryList& summary) {
    if (summary.size() < 2 || labelTypeOf(summary[1]) == labelTypeOf(summary[0]))
        return "";
    return kLabelChange + textForDisplay(labelTypeOf(summary[1]));
}

}  // namespace

StandardRunJobs::StandardRunJobs(const FolderFiles& folder, const SummaryList& summary,
                                 const ControlFileView& control, const PrintOptions& options)
    : folder_(folder), summary_(summary), control_(control), options_(options) {}

std::optional<LabelJob> StandardRunJobs::next() {
    if (summary_.empty() || metDataFile_)
        return std::nullopt;
    const SummaryEntry& entry = summary_.front();
    LabelJob label;
    label.fileName = entry.fileName;
    label.title = kTitlePrefix + entry.line;
    label.labelChangeAfter = labelChangeAfterFirst(summary_);
    label.unselectsFile = true;
    label.dropsSummaryLine = true;
    std::optional<Lines> output = aboutFile(entry.fileName, [&] {
        Lines job = readLines(folder_.current / entry.fileName);
        return options_.printAll ? printAllLines(job, label)
                                 : printOnlyLines(std::move(job), label);
    });
    if (!output) {
        metDataFile_ = true;
        return std::nullopt;
    }
    label.text = joinWithCrLf(sendList(*output));
    return label;
}

std::optional<Lines> StandardRunJobs::printAllLines(const Lines& job, LabelJob& label) const {
    if (isDataFile(job))
        return std::nullopt;
    Lines output = buildOutputLines(job, options_.changeSensor);
    applyBlankLineMarker(output);
    label.workFiles = {{std::string(kListFile), {}},
                       {std::string(kList2File), output},
                       {std::string(kList3File), sendList(output)}};
    return output;
}

std::optional<Lines> StandardRunJobs::printOnlyLines(Lines job, LabelJob& label) const {
    std::filesystem::path controlPath = controlFilePath(folder_);
    Lines control =
        aboutFile(controlPath.filename().string(), [&] { return readLines(controlPath); });
    if (isDataFile(job))
        return std::nullopt;
    PrinterLanguage language = printerLanguageFromName(control_.header.printerLanguage);
    bool needsControlPrefix = !quantityPrefix(language) || language == PrinterLanguage::Sato;
    std::string controlPrefix;
    if (needsControlPrefix) {
        controlPrefix =
            aboutFile(controlPath.filename().string(), [&] { return lineAt(control, 9); });
    }
    applyContainedTextQuantityRule(job, language, options_.quantityText, controlPrefix);
    Lines output = buildOutputLines(job, options_.changeSensor);
    applyBlankLineMarker(output);
    label.workFiles = {{std::string(kListFile), output}};
    return output;
}

}  // namespace zorvik
