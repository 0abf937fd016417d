#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jobs/printer_language.h"
#include "jobs/text_lines.h"

namespace zorvik {

// The two commands of the exact-line rule for a job file: prefix + the file's quantity (line 2,
// "0001" when empty), and prefix + `quantityText`. None for a language without a prefix, which
// leaves the lines alone rather than blanking printer data that happens to equal line 2.
struct QuantityCommands {
    std::string oldCommand;
    std::string newCommand;
};
std::optional<QuantityCommands> exactLineQuantityCommands(const Lines& job,
                                                          PrinterLanguage language,
                                                          std::string_view quantityText);

// Exact-line rule: every printer-data line (line 4 on) that equals the old command becomes the
// new one.
void applyExactLineQuantityRule(Lines& job, PrinterLanguage language,
                                std::string_view quantityText);

// Contained-text rule: every line that contains the language's search text anywhere is replaced
// whole by the new command. DATAMAX searches "Q" + the file's quantity, MONARCH "{B,1,N,",
// ZEBRA "^PQ"; any other language, SATO included, searches `controlPrefix` (control-file line
// 10) + the first three characters of the file's quantity ("0001" when line 2 is empty).
void applyContainedTextQuantityRule(Lines& job, PrinterLanguage language,
                                    std::string_view quantityText, std::string_view controlPrefix);

}  // namespace zorvik
