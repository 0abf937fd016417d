#pragma once

#include <cstddef>
#include <string>

#include "jobs/text_lines.h"
#include "orders/label_assembly.h"
#include "orders/label_options.h"
#include "print/label_job.h"

namespace zorvik {

// Body lines in the element and store prints: the fixed codes yield what follows them, and an
// empty body line stays an empty label line.
inline constexpr BodyLineRules kStoreLabelRules = {.fixedCodes = true, .keepsEmptyLines = true};

// The document title of a distribution job: "Archivo Seleccionado " + a summary line.
std::string distributionJobTitle(const std::string& summaryLine);

// The work file of the element and store prints: "C:\VELMOR_" + number + ".txt".
std::string storeWorkFile(std::size_t number);

// Applies the print options to an assembled label: the quantity (old quantity from the file's
// `header`, lines 1 to 3), the sensor, and the "@" marker, which becomes an empty line for every
// printer language.
void applyDistributionOptions(Lines& label, const Lines& header, const LabelOptions& options);

// The job for a finished label of record `record` of `fileName`: the label is kept in
// `workFile`, and its lines from the second on are sent.
LabelJob distributionJob(const std::string& fileName, std::size_t record, const std::string& title,
                         Lines label, const std::string& workFile);

}  // namespace zorvik
