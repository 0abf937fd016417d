/*
 * Rewrites a job file's quantity commands so the labels print the typed quantity. One rule
 * replaces lines equal to the file's own command. The other replaces whole every line that
 * contains a search text chosen by language.
 */
#include "jobs/quantity_rules.h"

#include "jobs/job_file.h"

namespace zorvik {

std::optional<QuantityCommands> exactLineQuantityCommands(const Lines& job,
                                                          PrinterLanguage language,
                                                          std::string_view quantityText) {
    std::optional<std::string_view> prefix = quantityPrefix(language);
    if (!prefix)
        return std::nullopt;
    return QuantityCommands{std::string(*prefix) + fileQuantity(job),
                            std::string(*prefix) + std::string(quantityText)};
}

void applyExactLineQuantityRule(Lines& job, PrinterLanguage language,
                                std::string_view quantityText) {
    std::optional<QuantityCommands> commands =
        exactLineQuantityCommands(job, language, quantityText);
    if (!commands)
        return;
    for (std::size_t i = 3; i < job.size(); ++i) {
        if (job[i] == commands->oldCommand)
            job[i] = commands->newCommand;
    }
}

void applyContainedTextQuantityRule(Lines& job, PrinterLanguage language,
                                    std::string_view quantityText, std::string_view controlPrefix) {
    std::string searchText;
    std::string newCommand;
    switch (language) {
        case PrinterLanguage::Datamax:
            searchText = "Q" + fileQuantity(job);
            newCommand = "Q";
            break;
        case PrinterLanguage::Monarch:
        case PrinterLanguage::Zebra:
            // Both languages have a prefix, so the dereference holds. The search is the prefix
            // alone, so a line is replaced whatever quantity it carries.
            searchText = std::string(*quantityPrefix(language));
            newCommand = searchText;
            break;
        case PrinterLanguage::Sato:
        case PrinterLanguage::Other:
            searchText = std::string(controlPrefix) + shortFileQuantity(job);
            newCommand = std::string(controlPrefix);
            break;
    }
    newCommand += quantityText;
    for (std::string& line : job) {
        if (line.find(searchText) != std::string::npos)
            line = newCommand;
    }
}

}  // namespace zorvik
