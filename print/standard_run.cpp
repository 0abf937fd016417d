#include "print/standard_run.h"

#include "jobs/cp1252.h"
#include "jobs/job_file.h"
#include "jobs/line_commands.h"
#include "jobs/quantity_rules.h"
#include "jobs/run_time_error.h"
#include "platform/files.h"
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

// "Imprime Todo": every output line in "C:\LIST2.txt", what is sent in "C:\LIST3.txt".
void printAll(OutputText output, LabelJob& label) {
    label.sentFrom = output.headerBytes();
    label.text = output.take();
    label.workFiles = {workFileOf(std::string(kListFile), {}),
                       {std::string(kList2File), {}, WorkFileText::WholeJob},
                       {std::string(kList3File), {}, WorkFileText::SentPart}};
}

// "Imprime solo": the quantity rule applied, every output line in "C:\LIST.txt".
void printOnly(Lines job, const Lines& control, const std::string& controlName,
               const ControlFileView& view, const PrintOptions& options, LabelJob& label) {
    PrinterLanguage language = printerLanguageFromName(view.header.printerLanguage);
    bool needsControlPrefix = !quantityPrefix(language) || language == PrinterLanguage::Sato;
    std::string controlPrefix;
    if (needsControlPrefix)
        controlPrefix = aboutFile(controlName, [&] { return lineAt(control, 9); });
    applyContainedTextQuantityRule(job, language, options.quantityText, controlPrefix);
    OutputText output(options.changeSensor, true);
    for (const std::string& line : job)
        output.addLine(line);
    label.sentFrom = output.headerBytes();
    label.text = output.take();
    label.workFiles = {{std::string(kListFile), {}, WorkFileText::WholeJob}};
}

// The job of one file before its lines are read: titled with the summary line.
LabelJob titledJob(const SummaryEntry& entry) {
    LabelJob label;
    label.fileName = entry.fileName;
    label.recipe = JobRecipe::StandardRun;
    label.title = selectedFileTitle(entry.line);
    return label;
}

// The control file's lines, read first for "Imprime solo" (none otherwise) and its name.
Lines controlLinesFor(const FolderFiles& folder, const PrintOptions& options,
                      std::string& controlName) {
    if (options.printAll)
        return {};
    std::filesystem::path controlPath = controlFilePath(folder);
    controlName = controlPath.filename().string();
    return aboutFile(controlName, [&] { return readLines(controlPath); });
}

}  // namespace

std::optional<LabelJob> standardRunJob(const SummaryEntry& entry, const Lines& job,
                                       const FolderFiles& folder, const ControlFileView& control,
                                       const PrintOptions& options) {
    std::string controlName;
    Lines controlLines = controlLinesFor(folder, options, controlName);
    if (isDataFile(job))
        return std::nullopt;
    LabelJob label = titledJob(entry);
    if (options.printAll) {
        OutputText output(options.changeSensor, true);
        for (const std::string& line : job)
            output.addLine(line);
        printAll(std::move(output), label);
    } else {
        printOnly(job, controlLines, controlName, control, options, label);
    }
    return label;
}

// As standardRunJob, from the file's bytes: "Imprime Todo" makes the job straight from them, so
// that a large file is held once as read and once as sent, never as separate lines.
std::optional<LabelJob> standardRunJobOfBytes(const SummaryEntry& entry, std::string bytes,
                                              const FolderFiles& folder,
                                              const ControlFileView& control,
                                              const PrintOptions& options) {
    if (!options.printAll)
        return standardRunJob(entry, splitLines(bytes), folder, control, options);
    if (isDataFile(firstLinesOf(bytes, kDataFileTestLines)))
        return std::nullopt;
    LabelJob label = titledJob(entry);
    OutputText output = outputTextOf(bytes, options.changeSensor);
    std::string().swap(bytes);
    printAll(std::move(output), label);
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
        return standardRunJobOfBytes(entry, readJobFile(entry.fileName), folder_, control_,
                                     options_);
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

// The job file as it is now. The name is looked up in the folder kept open for the run: following
// the folder's whole path again for every job costs more than reading a small file.
std::string StandardRunJobs::readJobFile(const std::string& name) {
    if (openFolderPath_.native() != folder_.current.native()) {
        openFolder_ = platform::FolderHandle(folder_.current);
        openFolderPath_ = folder_.current;
    }
    if (!openFolder_.isOpen())
        return readBytes(folder_.current / name);
    std::optional<std::string> bytes = platform::readWholeFile(openFolder_, name);
    if (!bytes)
        throw cannotOpenFile((folder_.current / name).string());
    return std::move(*bytes);
}

std::string StandardRunJobs::labelTypeLoaded() const {
    return sentAny_ && !summary_.empty() ? labelTypeOf(summary_.front()) : std::string();
}

}  // namespace zorvik
