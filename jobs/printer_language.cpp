#include "jobs/printer_language.h"

namespace zorvik {

PrinterLanguage printerLanguageFromName(std::string_view line9) {
    // The comparison is case-sensitive and covers the whole line, so "Zebra" or "ZEBRA " gives
    // Other.
    if (line9 == "DATAMAX")
        return PrinterLanguage::Datamax;
    if (line9 == "MONARCH")
        return PrinterLanguage::Monarch;
    if (line9 == "ZEBRA")
        return PrinterLanguage::Zebra;
    if (line9 == "SATO")
        return PrinterLanguage::Sato;
    return PrinterLanguage::Other;
}

std::optional<std::string_view> quantityPrefix(PrinterLanguage language) {
    switch (language) {
        case PrinterLanguage::Datamax:
            return "Q";
        case PrinterLanguage::Monarch:
            return "{B,1,N,";
        case PrinterLanguage::Zebra:
            return "^PQ";
        case PrinterLanguage::Sato:
            return "\x1bQ";
        case PrinterLanguage::Other:
            break;
    }
    return std::nullopt;
}

}  // namespace zorvik
