#pragma once

#include <optional>
#include <string_view>

namespace zorvik {

enum class PrinterLanguage { Datamax, Monarch, Zebra, Sato, Other };

// Compares the whole of control-file line 9, exactly.
PrinterLanguage printerLanguageFromName(std::string_view line9);

// The quantity-command prefix of a language; none for Other.
std::optional<std::string_view> quantityPrefix(PrinterLanguage language);

}  // namespace zorvik
