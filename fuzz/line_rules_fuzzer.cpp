// The quantity rules, the sensor swap and the "@" marker on a job file. Input: a job file; its
// last bytes also choose the printer language, the operator's quantity and the control file's
// quantity prefix. No rule adds or removes a line; each changes only the lines it names, and only
// into its one new command; the exact sensor swap undone by a second swap gives the file back;
// no "@" line is left after the marker; only a file without a line 2 can raise an error, and only
// the run-time one.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "jobs/line_commands.h"
#include "jobs/printer_language.h"
#include "jobs/quantity_rules.h"
#include "jobs/run_time_error.h"
#include "jobs/text_lines.h"

namespace {

using zorvik::Lines;
using zorvik::PrinterLanguage;
using zorvik::fuzz::require;

// The operator's quantities cover empty, zero-padded, decimal, negative, marker and very long
// texts. Each rewritten command must end in the one picked.
constexpr std::array<std::string_view, 7> kQuantities = {"",   "5", "0002",        "12.5",
                                                         "-1", "@", "999999999999"};
// Quantity prefixes of the control file, passed only to the contained-text rule.
constexpr std::array<std::string_view, 5> kControlPrefixes = {"", "Q", "\x1bQ", "^PQ", "{B,1,N,"};

// Lines changed by a rule all became one new command.
void checkOnlyRewritten(const Lines& before, const Lines& after, std::size_t firstLine,
                        std::string_view quantityText) {
    require(after.size() == before.size(), "a quantity rule keeps every line");
    // Points at the first changed line. Every later changed line must have the same text, so a
    // rule writes one command wherever it writes.
    const std::string* newCommand = nullptr;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i])
            continue;
        // firstLine is the first index a rule may change. It is 3 for the exact-line rule, which
        // keeps indexes 0 to 2, and 0 for the contained-text rule.
        require(i >= firstLine, "the header lines stay as they are");
        require(!newCommand || *newCommand == after[i], "changed lines become one command");
        newCommand = &after[i];
        require(after[i].ends_with(quantityText), "the new command ends in the new quantity");
    }
}

void checkQuantityRules(const Lines& job, PrinterLanguage language, std::string_view quantityText,
                        std::string_view controlPrefix) {
    bool hasQuantityLine = job.size() >= 2;
    // Each rule gets its own copy, so both start from the unchanged job.
    Lines exact = job;
    try {
        zorvik::applyExactLineQuantityRule(exact, language, quantityText);
        checkOnlyRewritten(job, exact, 3, quantityText);
        if (language == PrinterLanguage::Other)
            require(exact == job, "a language without a prefix changes nothing");
    } catch (const zorvik::RunTimeError&) {
        require(!hasQuantityLine, "only a file without a line 2 raises an error");
    }
    Lines contained = job;
    try {
        zorvik::applyContainedTextQuantityRule(contained, language, quantityText, controlPrefix);
        checkOnlyRewritten(job, contained, 0, quantityText);
    } catch (const zorvik::RunTimeError&) {
        require(!hasQuantityLine, "only a file without a line 2 raises an error");
        require(language != PrinterLanguage::Zebra && language != PrinterLanguage::Monarch,
                "ZEBRA and MONARCH never read line 2");
    }
}

void checkSensorSwap(const Lines& job) {
    for (const std::string& line : job) {
        std::string swapped = zorvik::swapSensorInLine(line);
        bool edge = line.find(zorvik::kEdgeSensor) != std::string::npos;
        bool reflective = line.find(zorvik::kReflectiveSensor) != std::string::npos;
        // The edge test comes first, so a line holding both commands must become the reflective
        // command. In every case the whole line is replaced, not only the matched text.
        if (edge)
            require(swapped == zorvik::kReflectiveSensor, "a line with STX e becomes STX r");
        else if (reflective)
            require(swapped == zorvik::kEdgeSensor, "a line with STX r becomes STX e");
        else
            require(swapped == line, "a line without a sensor command stays");
    }
    Lines once = job;
    zorvik::swapExactSensorLines(once);
    require(once.size() == job.size(), "the sensor swap keeps every line");
    for (std::size_t i = 0; i < job.size(); ++i) {
        bool isCommand = job[i] == zorvik::kEdgeSensor || job[i] == zorvik::kReflectiveSensor;
        // Lines equal to either command must change, and every other line must stay; the
        // inequality checks both directions.
        require(isCommand != (once[i] == job[i]), "exactly the sensor command lines change");
    }
    Lines twice = once;
    zorvik::swapExactSensorLines(twice);
    // Each exact command line flips to the other one, so a second swap restores the original.
    require(twice == job, "swapping twice gives the file back");
}

void checkBlankLineMarker(const Lines& job) {
    Lines marked = job;
    zorvik::applyBlankLineMarker(marked);
    require(marked.size() == job.size(), "the marker keeps every line");
    for (std::size_t i = 0; i < job.size(); ++i) {
        // Only a line equal to the marker is emptied. A line merely containing "@" stays.
        if (job[i] == zorvik::kBlankLineMarker)
            require(marked[i].empty(), "an @ line becomes empty");
        else
            require(marked[i] == job[i], "any other line stays");
    }
}

void checkCommaCount(const Lines& job) {
    for (std::size_t i = 0; i < job.size(); ++i) {
        auto commas = std::count(job[i].begin(), job[i].end(), ',');
        // CountCommas is given the whole job and an index, and must count every comma of that one
        // line.
        require(zorvik::CountCommas(job, i) == commas, "every comma is counted");
    }
    try {
        // Index job.size() is one past the last line. The call must throw a RunTimeError whose
        // list index is that number; if it returns, the next require stops the run.
        zorvik::CountCommas(job, job.size());
        require(false, "a missing line raises the list-index error");
    } catch (const zorvik::RunTimeError& error) {
        require(error.listIndex() == static_cast<long>(job.size()), "the error names the line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The choices are consumed before the job. FuzzedDataProvider takes integral and picked values
    // from the end of the data, so the job is the rest from the start. Values 0 to 4 are cast
    // straight to the enum.
    auto language = static_cast<PrinterLanguage>(input.ConsumeIntegralInRange(0, 4));
    std::string_view quantityText = input.PickValueInArray(kQuantities);
    std::string_view controlPrefix = input.PickValueInArray(kControlPrefixes);
    Lines job = zorvik::splitLines(input.ConsumeRemainingBytesAsString());

    checkQuantityRules(job, language, quantityText, controlPrefix);
    checkSensorSwap(job);
    checkBlankLineMarker(job);
    checkCommaCount(job);
    return 0;
}
