#include "preview/zpl_reader.h"

#include <algorithm>
#include <cctype>

namespace zorvik::preview {

void ZplReader::skipTo(std::size_t position) {
    position = std::min(position, text_.size());
    line_ +=
        static_cast<int>(std::count(text_.begin() + position_, text_.begin() + position, '\n'));
    position_ = position;
}

void ZplReader::followPrefixChange(const ZplCommand& command) {
    if (command.parameters.empty())
        return;
    if (command.name == "CC")
        caret_ = command.parameters.front();
    else if (command.name == "CT")
        tilde_ = command.parameters.front();
}

std::optional<ZplCommand> ZplReader::next() {
    std::size_t start = position_;
    while (start < text_.size() && !isPrefix(text_[start]))
        ++start;
    if (start + 1 >= text_.size())
        return std::nullopt;
    skipTo(start);
    ZplCommand command;
    command.line = line_;
    command.prefix = text_[start] == caret_ ? '^' : '~';
    // ^A takes its font name right after it: ^A0N,30 is ^A with "0N,30".
    std::size_t nameSize =
        std::toupper(static_cast<unsigned char>(text_[start + 1])) == 'A' ? 1 : 2;
    nameSize = std::min(nameSize, text_.size() - start - 1);
    for (std::size_t i = 0; i < nameSize; ++i)
        command.name +=
            static_cast<char>(std::toupper(static_cast<unsigned char>(text_[start + 1 + i])));
    std::size_t end = start + 1 + nameSize;
    // A prefix change takes the next character as it is, even a prefix.
    bool changesPrefix = command.name == "CC" || command.name == "CT";
    if (changesPrefix && end < text_.size()) {
        ++end;
    } else {
        // Field data runs to the next format command: a control prefix inside it is data.
        bool fieldData = command.name == "FD" || command.name == "FV";
        while (end < text_.size() && text_[end] != caret_ && (fieldData || text_[end] != tilde_))
            ++end;
    }
    for (std::size_t i = start + 1 + nameSize; i < end; ++i) {
        if (text_[i] != '\r' && text_[i] != '\n')
            command.parameters += text_[i];
    }
    skipTo(end);
    followPrefixChange(command);
    return command;
}

}  // namespace zorvik::preview
