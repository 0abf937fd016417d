#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "jobs/folder_files.h"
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

// The folder's control file as the header panel shows it.
struct ControlFileView {
    std::filesystem::path path;
    Lines lines;
    HeaderPanel header;
    bool widgetsVisible = false;  // print icon, "Archivo de Control", progress bars
    int printProgress = 0;        // the header panel's hidden progress bar
};

// The folder's control file: the first "*.lsf" file of its list. Throws the list-index error
// when the folder has none.
std::filesystem::path controlFilePath(const FolderFiles& folder);

// Fills the panel from the control-file lines in the order customer, supplier, confirmation,
// date, labels, printer language, with the character ranges of lines 6, 7 and 8 (or whole lines
// when `wholeLines`). A missing line throws the list-index error; values set before it stay.
void fillHeaderPanel(const Lines& controlLines, HeaderPanel& panel, bool wholeLines = false);

}  // namespace zorvik
