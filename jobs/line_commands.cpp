#include "jobs/line_commands.h"

#include <algorithm>

namespace zorvik {

std::string swapSensorInLine(const std::string& line) {
    if (line.find(kEdgeSensor) != std::string::npos)
        return std::string(kReflectiveSensor);
    if (line.find(kReflectiveSensor) != std::string::npos)
        return std::string(kEdgeSensor);
    return line;
}

void swapExactSensorLines(Lines& lines) {
    for (std::string& line : lines) {
        if (line == kEdgeSensor) {
            line = kReflectiveSensor;
        } else if (line == kReflectiveSensor) {
            line = kEdgeSensor;
        }
    }
}

void applyBlankLineMarker(Lines& lines) {
    for (std::string& line : lines) {
        if (line == kBlankLineMarker)
            line.clear();
    }
}

int CountCommas(const Lines& lines, std::size_t index) {
    const std::string& line = lineAt(lines, index);
    return static_cast<int>(std::count(line.begin(), line.end(), ','));
}

}  // namespace zorvik
