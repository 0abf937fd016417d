// An SBPL job: its <ESC> commands, each with its parameters up to the next <ESC>, and the
// labels they make.
#include "preview/sbpl_renderer.h"

#include <algorithm>
#include <optional>

#include "preview/sbpl_label.h"

namespace zorvik::preview {

namespace {

constexpr char kEsc = '\x1B';

// Commands whose name has two characters; every other name is one character.
constexpr const char* kTwoCharacterNames[] = {"XU", "XS", "XM", "XL", "XB", "OA", "OB", "FW", "BD",
                                              "2D", "DN", "DS", "#E", "CS", "EX", "A1", "A3", "PS",
                                              "PR", "IG", "ID", "CT", "WD", "NC", "TK", "BT", "BW",
                                              "BX", "BQ", "BK", "BC", "BP", "RD", "WB", "WL", "XW"};

// Reads the job command by command; text before the first <ESC> is skipped.
class SbplReader {
  public:
    explicit SbplReader(std::string_view text) : text_(text) {}

    std::optional<SbplCommand> next() {
        std::size_t start = text_.find(kEsc, position_);
        if (start == std::string_view::npos || start + 1 >= text_.size())
            return std::nullopt;
        countLinesTo(start);
        std::size_t end = std::min(text_.find(kEsc, start + 1), text_.size());
        std::string_view body = text_.substr(start + 1, end - start - 1);
        SbplCommand command;
        command.line = line_;
        std::size_t nameLength = 1;
        for (const char* name : kTwoCharacterNames)
            if (body.substr(0, 2) == name)
                nameLength = 2;
        command.name = std::string(body.substr(0, nameLength));
        for (char c : body.substr(std::min(nameLength, body.size())))
            if (c != '\r' && c != '\n')
                command.parameters += c;
        countLinesTo(end);
        return command;
    }

  private:
    void countLinesTo(std::size_t end) {
        line_ +=
            static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(position_),
                                        text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        position_ = end;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

}  // namespace

JobPicture renderSbpl(std::string_view jobText, int dotsPerMm) {
    JobPicture picture;
    std::optional<SbplLabel> label;
    int labelLine = 0;
    SbplReader reader(jobText);
    while (std::optional<SbplCommand> command = reader.next()) {
        if (command->name == "A") {
            label.emplace(dotsPerMm, picture);
            labelLine = command->line;
        } else if (command->name == "Z" && label) {
            picture.labels.push_back(label->finish());
            label.reset();
        } else if (label) {
            label->follow(*command);
        } else {
            picture.notDrawn.push_back({"<ESC>" + command->name, command->line});
        }
    }
    if (label)  // a label that the job does not end prints nothing
        picture.notDrawn.push_back({"<ESC>A", labelLine});
    return picture;
}

}  // namespace zorvik::preview
