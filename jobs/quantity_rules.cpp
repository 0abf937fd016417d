#include "jobs/quantity_rules.h"

#include "jobs/job_file.h"

namespace zorvik {

void applyExactLineQuantityRule(Lines& job, PrinterLanguage language,
                                std::string_view quantityText) {
    std::optional<std::string_view> prefix = quantityPrefix(language);
    if (!prefix)
        return;
    std::string oldCommand = std::string(*prefix) + fileQuantity(job);
    std::string newCommand = std::string(*prefix) + std::string(quantityText);
    for (std::size_t i = 3; i < job.size(); ++i) {
        if (job[i] == oldCommand)
            job[i] = newCommand;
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
