#pragma once

#include <string>
#include <string_view>

#include "jobs/text_lines.h"

namespace zorvik {

// The supplier line that marks a folder of the distribution customer.
inline constexpr std::string_view kDistributionSupplier = "TENIS VELMOR";

// The six values of the header panel, as text of the control file (bytes).
struct HeaderPanel {
    std::string customer;         // "Cliente No:"
    std::string supplier;         // "Proveedor:"
    std::string confirmation;     // "# Confirm:"
    std::string date;             // "Fecha:"
    std::string labels;           // "Etiquetas:"
    std::string printerLanguage;  // "Impresora:"

    void clear() { *this = HeaderPanel{}; }
};

// Fills the panel from the control-file lines in the order customer, supplier, confirmation,
// date, labels, printer language, with the character ranges of lines 6, 7 and 8 (or whole lines
// when `wholeLines`). A missing line throws the list-index error; values set before it stay.
void fillHeaderPanel(const Lines& controlLines, HeaderPanel& panel, bool wholeLines = false);

}  // namespace zorvik
