// Stored formats: ^DF keeps a label's commands under a name instead of printing it; a later
// label recalls them with ^XF and gives its numbered fields (^FN) their data.
#include <algorithm>
#include <cctype>

#include "preview/zpl_format.h"

namespace zorvik::preview {

std::string storedName(const std::string& name) {
    std::size_t colon = name.find(':');
    std::string bare = colon == std::string::npos ? name : name.substr(colon + 1);
    std::transform(bare.begin(), bare.end(), bare.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return bare;
}

// Between ^DF and ^XZ every command goes into the format; the ^XZ ends it and prints nothing.
bool ZplFormat::storeInFormat(const ZplCommand& command) {
    if (!storing_)
        return false;
    if (command.prefix == '^' && command.name == "XZ") {
        storing_.reset();
        label_.reset();
    } else {
        storedFormats_[*storing_].push_back(command);
    }
    return true;
}

// ^DFname: the rest of the label is a format stored under that name.
bool ZplFormat::downloadFormat(const ZplParameters& parameters, const ZplCommand&) {
    std::optional<std::string> name = parameters.text(0);
    if (!name || fillingFormat_)
        return false;
    storing_ = storedName(*name);
    storedFormats_[*storing_].clear();
    return true;
}

// ^XFname: the label prints that format, its numbered fields filled with this label's data.
bool ZplFormat::recallFormat(const ZplParameters& parameters, const ZplCommand&) {
    std::optional<std::string> name = parameters.text(0);
    if (!name || fillingFormat_ || !storedFormats_.contains(storedName(*name)))
        return false;
    recalled_ = storedName(*name);
    return true;
}

// ^FNn: the field's number; in a label that recalls a format its data goes to that field.
bool ZplFormat::fieldNumber(const ZplParameters& parameters, const ZplCommand&) {
    std::optional<int> number = parameters.number(0);
    if (!number)
        return false;
    field_.number = number;
    return true;
}

// Draws the recalled format at the end of the label: its commands again, each numbered field
// with the data given to its number, or with its own ^FD when none was given.
void ZplFormat::fillRecalledFormat() {
    if (!recalled_)
        return;
    std::vector<ZplCommand> commands = storedFormats_[*recalled_];
    recalled_.reset();
    fillingFormat_ = true;
    field_ = {};
    for (const ZplCommand& command : commands)
        take(command);
    endField();
    fillingFormat_ = false;
}

}  // namespace zorvik::preview
