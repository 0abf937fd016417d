#pragma once

#include <cstddef>
#include <string>

#include "jobs/text_lines.h"
#include "orders/label_assembly.h"
#include "orders/label_options.h"

namespace zorvik {

// Body lines in the element and store prints: the fixed codes yield what follows them, and an
// empty body line stays an empty label line.
inline constexpr BodyLineRules kStoreLabelRules = {.fixedCodes = true, .keepsEmptyLines = true};

// The work file of the element and store prints: "C:\VELMOR_" + number + ".txt".
std::string storeWorkFile(std::size_t number);

// Applies the print options to an assembled label: the quantity (old quantity from the file's
// `header`, lines 1 to 3), the sensor, and the "@" marker, which becomes an empty line for every
// printer language.
void applyDistributionOptions(Lines& label, const Lines& header, const LabelOptions& options);

}  // namespace zorvik
