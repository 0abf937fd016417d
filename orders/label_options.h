#pragma once

#include <cstddef>
#include <string>

#include "jobs/printer_language.h"
#include "jobs/text_lines.h"
#include "orders/data_file.h"
#include "orders/label_assembly.h"

namespace zorvik {

// The print options and the folder's printer language, as a data-file pass reads them.
struct LabelOptions {
    bool printOnly = false;     // "Imprime solo"
    std::string quantityText;   // the operator's quantity, as typed
    bool changeSensor = false;  // "Cambia Sensor"
    PrinterLanguage language = PrinterLanguage::Other;
};

// Applies the options to an assembled label, in this order: with "Imprime solo" the exact-line
// quantity rule, the old quantity taken from `header` (the file's lines 1 to 3); with "Cambia
// Sensor" the swap of lines that are exactly a sensor command; then the "@" blank-line marker,
// which the selected-files pass leaves for a MONARCH printer.
void applyLabelOptions(Lines& label, const Lines& header, const LabelOptions& options,
                       PrintPass pass);

// The label of record `record` (from 1) of a prepared file, assembled and with the options
// applied: what goes to the work file.
Lines buildLabel(const PreparedFile& file, std::size_t record, const LabelOptions& options,
                 PrintPass pass);

}  // namespace zorvik
