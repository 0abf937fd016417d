/*
 * Builds work files and document titles for label jobs, and finds what each work file holds.
 */
#include "print/label_job.h"

namespace zorvik {

namespace {
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";
}

WorkFile workFileOf(std::string windowsPath, const Lines& lines) {
    return {std::move(windowsPath), joinWithCrLf(lines)};
}

std::string_view LabelJob::textOf(const WorkFile& file) const {
    // For WholeJob and SentPart, the result is a view into this job's text, which is valid only
    // while the LabelJob lives unchanged.
    switch (file.holds) {
        case WorkFileText::WholeJob:
            return text;
        case WorkFileText::SentPart:
            return sentText();
        case WorkFileText::Own:
            break;
    }
    return file.text;
}

std::string selectedFileTitle(const std::string& summaryLine) {
    return kTitlePrefix + summaryLine;
}

}  // namespace zorvik
