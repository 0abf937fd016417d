// A DPL job: the <STX> commands around the label formats, line by line.
#include "preview/dpl_renderer.h"

#include <optional>

#include "preview/dpl_label.h"

namespace zorvik::preview {

namespace {

constexpr char kStx = '\x02';
constexpr char kSoh = '\x01';

// <STX> commands that set up the printer itself (sensor, feed, offsets, memory, resets):
// followed without drawing.
bool isPrinterSetup(char command) {
    switch (command) {
        case 'e':
        case 'r':
        case 'f':
        case 'O':
        case 'M':
        case 'S':
        case 'c':
        case 'V':
        case 'K':
        case 'x':
        case 'z':
        case 'A':
        case 'a':
        case 'E':
            return true;
        default:
            return false;
    }
}

}  // namespace

JobPicture renderDpl(std::string_view jobText, int dotsPerMm) {
    JobPicture picture;
    bool metric = false;
    std::optional<DplLabel> label;
    int lineNumber = 0;
    int labelLine = 0;
    std::size_t start = 0;
    while (start < jobText.size()) {
        std::size_t end = jobText.find('\n', start);
        if (end == std::string_view::npos)
            end = jobText.size();
        std::string_view line = jobText.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (label && (line.empty() || line[0] != kStx)) {
            if (!label->follow(line, lineNumber)) {
                picture.labels.push_back(label->finish());
                label.reset();
            }
            continue;
        }
        if (line.size() < 2 || (line[0] != kStx && line[0] != kSoh))
            continue;  // text outside the commands
        char command = line[1];
        if (line[0] == kSoh || isPrinterSetup(command))
            continue;
        if (command == 'm' || command == 'n')
            metric = command == 'm';
        else if (command == 'L') {
            label.emplace(dotsPerMm, metric, picture);
            labelLine = lineNumber;
        } else
            picture.notDrawn.push_back({"<STX>" + std::string(1, command), lineNumber});
    }
    if (label)  // a format that the job does not end prints nothing
        picture.notDrawn.push_back({"<STX>L", labelLine});
    return picture;
}

}  // namespace zorvik::preview
