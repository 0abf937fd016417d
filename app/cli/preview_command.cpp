// zorvik preview: a job file's label drawn as the printer would, written as a PNG or a PDF.
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "jobs/cp1252.h"
#include "jobs/error_guard.h"
#include "jobs/job_selection.h"
#include "preview/job_renderer.h"
#include "preview/label_font.h"
#include "preview/scene_painter.h"
#include "session/browsing.h"
#include "session/label_preview_job.h"

namespace zorvik::cli {

namespace {

// A whole number from `low` to `high` given with `option`, or its default.
std::optional<int> numberOption(const ParsedCommand& command, std::string_view option, int low,
                                int high, int byDefault) {
    // A missing option gives `byDefault`; a given one must parse entirely as a decimal int within
    // [low, high]. For example, "12x" fails because `end` stops at 'x', and "0" fails for a low of
    // 1. Nullopt lets the caller name the usage problem.
    std::optional<std::string> text = command.value(option);
    if (!text)
        return byDefault;
    int number = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size() || number < low ||
        number > high) {
        return std::nullopt;
    }
    return number;
}

// Compares the last four characters, converted to UTF-8, with ".pdf" exactly, so "OUT.PDF" takes
// the PNG path.
bool endsWithPdf(const std::string& path) {
    return path.size() >= 4 && cp1252ToUtf8(path.substr(path.size() - 4)) == ".pdf";
}

// The defaults are record 1, label 1 and 8 dots per millimetre; an empty `language` means the
// job's own printer language.
struct PreviewRequest {
    std::string output;
    int record = 1;
    int label = 1;
    int dotsPerMm = 8;
    std::optional<PrinterLanguage> language;  // --language, over the folder's printer
};

// Reads the options; the usage problem, or "" when they fit.
std::string readRequest(const ParsedCommand& command, PreviewRequest& request) {
    // --only is checked by the same rule as print, before anything else, so a bad quantity fails
    // before the folder is opened.
    if (std::string problem = checkQuantity(command.value("only")); !problem.empty())
        return problem;
    request.output = command.value("output").value_or("");
    if (request.output.empty())
        return "missing -o OUT.png or -o OUT.pdf";
    // Opening the job folder makes it the working folder: OUT is taken from where we start.
    request.output = std::filesystem::absolute(request.output).string();
    // The 1 << 30 cap keeps large numbers inside int.
    std::optional<int> record = numberOption(command, "record", 1, 1 << 30, 1);
    std::optional<int> label = numberOption(command, "label", 1, 1 << 30, 1);
    std::optional<int> dotsPerMm = numberOption(command, "dpmm", 1, 48, 8);
    if (!record)
        return "--record takes a record number from 1";
    if (!label)
        return "--label takes a label number from 1";
    if (!dotsPerMm)
        return "--dpmm takes dots per millimetre from 1 to 48";
    request.record = *record;
    request.label = *label;
    request.dotsPerMm = *dotsPerMm;
    if (std::optional<std::string> language = command.value("language")) {
        // Upper-casing lets "zebra" match ZEBRA; any other name maps to PrinterLanguage::Other and
        // is refused.
        for (char& c : *language)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        request.language = printerLanguageFromName(*language);
        if (request.language == PrinterLanguage::Other)
            return "--language takes ZEBRA, DATAMAX, SATO or MONARCH";
    }
    return "";
}

// A PDF gets every label; a PNG gets only label number `request.label`, 1-based, so --label 3
// writes labels[2]. The error for a file with no labels names the language's label delimiters.
int writePicture(const preview::JobPicture& picture, const PreviewRequest& request,
                 const std::string& fileName, PrinterLanguage language, Operator& op) {
    std::string name = textForDisplay(fileName);
    if (picture.labels.empty()) {
        op.showError("El archivo " + name + " no tiene ninguna etiqueta (" +
                     std::string(preview::labelDelimiters(language)) + ").");
        return kExitRunTimeError;
    }
    bool written = false;
    if (endsWithPdf(request.output)) {
        written = preview::writeLabelsPdf(picture.labels, request.output);
    } else if (static_cast<std::size_t>(request.label) > picture.labels.size()) {
        op.showError("El archivo " + name + " tiene " + std::to_string(picture.labels.size()) +
                     " etiquetas: no hay etiqueta " + std::to_string(request.label) + ".");
        return kExitRunTimeError;
    } else {
        written = preview::writeLabelPng(picture.labels[request.label - 1], request.output);
    }
    if (!written) {
        op.showError("No se puede escribir el archivo " + textForDisplay(request.output) + ".");
        return kExitRunTimeError;
    }
    return kExitOk;
}

}  // namespace

// The options are read before the folder is opened, so a bad option fails without touching it.
// refreshSummary and setPrintOptions both change `state` before previewJob reads it.
int runPreview(const ParsedCommand& command) {
    PreviewRequest request;
    if (std::string problem = readRequest(command, request); !problem.empty())
        return usageError("preview", problem);
    MainState state;
    ConsoleOperator op(true);
    const std::string& folder = command.arguments[0];
    if (!openFolder(state, folder))
        return usageError("preview", "cannot open the folder " + folder);
    if (std::optional<std::string> notFound = selectJobFiles(state.folder, {command.arguments[1]}))
        return usageError("preview", notAJobFile(*notFound, state));
    if (!runGuarded(op, [&] { refreshSummary(state); }))
        return kExitRunTimeError;
    setPrintOptions(command, state.options);
    std::string fileName = state.folder.jobFiles.selectedNames().front();
    PreviewJob job;
    // The record number goes through as a size_t; numberOption already kept it at 1 or more.
    if (!runGuarded(op, [&] { job = previewJob(state, fileName, std::size_t(request.record)); }))
        return kExitRunTimeError;
    // --language overrides the printer language the job itself gives.
    PrinterLanguage language = request.language.value_or(job.language);
    preview::GuiForText gui;
    std::optional<preview::JobPicture> picture =
        preview::renderJob(language, job.text, request.dotsPerMm);
    // renderJob returns nullopt for a language it cannot draw.
    if (!picture) {
        op.showError("La vista previa no conoce el lenguaje de la impresora de " +
                     textForDisplay(fileName) + " (línea 9 del archivo de control).");
        return kExitRunTimeError;
    }
    // Anything the renderer could not draw is warned about on stderr, but the picture is still
    // written and the exit code stays unchanged.
    for (const preview::NotDrawn& missing : picture->notDrawn)
        std::cerr << textForDisplay(fileName) << ": " << missing.message() << "\n";
    return writePicture(*picture, request, fileName, language, op);
}

}  // namespace zorvik::cli
