#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "jobs/printer_language.h"
#include "jobs/quantity_rules.h"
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

// The options as they change one line of an assembled label, in this order: with "Imprime solo"
// a line that is exactly the file's quantity command becomes the new one (exactLineQuantity-
// Commands, the old quantity taken from `header`, the file's lines 1 to 3); with "Cambia Sensor"
// a line that is exactly a sensor command becomes the other; then "@" becomes an empty line,
// except in the selected-files pass for a MONARCH printer.
class LineOptions {
  public:
    LineOptions(const Lines& header, const LabelOptions& options, PrintPass pass);
    // What `line` becomes: the very view `line` when the options leave it alone.
    std::string_view finish(std::string_view line) const {
        return canChange(line.size()) ? finishShortLine(line) : line;
    }
    // Whether the options can change a line of `size` characters: no longer line is changed.
    bool canChange(std::size_t size) const { return size <= longestChanged_; }

  private:
    std::string_view finishShortLine(std::string_view line) const;

    std::optional<QuantityCommands> quantity_;
    bool changeSensor_;
    bool blanksMarker_;
    std::size_t longestChanged_ = 0;  // no longer line can be changed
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
