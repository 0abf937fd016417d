#include "print/output_lines.h"

#include "jobs/line_commands.h"

namespace zorvik {

namespace {
constexpr std::size_t kHeaderLines = 3;
}

Lines buildOutputLines(const Lines& job, bool changeSensor) {
    Lines output;
    output.reserve(job.size());
    std::size_t writePosition = 0;
    for (std::size_t i = 0; i < job.size(); ++i) {
        std::string line = changeSensor ? swapSensorInLine(job[i]) : job[i];
        bool keepsItsPlace = i < kHeaderLines || !line.empty();
        if (writePosition < output.size()) {
            output[writePosition] = std::move(line);
        } else {
            output.push_back(std::move(line));
        }
        if (keepsItsPlace)
            ++writePosition;
    }
    return output;
}

Lines sendList(const Lines& outputLines) {
    if (outputLines.size() <= kHeaderLines)
        return {};
    return Lines(outputLines.begin() + kHeaderLines, outputLines.end());
}

}  // namespace zorvik
