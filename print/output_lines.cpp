/*
 * OutputText joins a job's lines into one CRLF text. It counts lines so that the three header
 * lines always stay, and it drops later empty lines, keeping only a flag. outputTextOf feeds raw
 * bytes with the "@" marker on. buildOutputLines feeds a Lines list without the marker and splits
 * the result. sendList then drops the header.
 */
#include "print/output_lines.h"

#include "jobs/line_commands.h"

namespace zorvik {

namespace {
constexpr std::size_t kHeaderLines = 3;
}

OutputText::OutputText(bool changeSensor, bool blankLineMarker, std::size_t expectedBytes)
    : changeSensor_(changeSensor), blankLineMarker_(blankLineMarker) {
    text_.reserve(expectedBytes);
}

void OutputText::addLine(std::string_view line) {
    std::string swapped;
    if (changeSensor_) {
        // The swapped line is kept in a local string so that the view still points at live bytes.
        swapped = swapSensorInLine(std::string(line));
        line = swapped;
    }
    bool keepsItsPlace = linesAdded_ < kHeaderLines || !line.empty();
    ++linesAdded_;
    // Any later non-empty line clears the flag, so only a trailing run of empty lines adds a CRLF
    // in take(). For example, "A","","B","","" gives "A\r\n\r\nB\r\n\r\n".
    if (!keepsItsPlace) {
        emptyLinePending_ = true;
        return;
    }
    emptyLinePending_ = false;
    if (!blankLineMarker_ || line != kBlankLineMarker)
        text_.append(line);
    text_.append("\r\n");
    if (linesAdded_ == kHeaderLines)
        headerBytes_ = text_.size();
}

std::string OutputText::take() {
    if (emptyLinePending_)
        text_.append("\r\n");
    emptyLinePending_ = false;
    // With fewer than three lines, the whole text counts as header, so nothing is sent.
    if (linesAdded_ < kHeaderLines)
        headerBytes_ = text_.size();
    return std::move(text_);
}

OutputText outputTextOf(std::string_view jobBytes, bool changeSensor) {
    OutputText output(changeSensor, true, jobBytes.size() + 2);
    forEachLineOf(jobBytes, [&](std::string_view line) { output.addLine(line); });
    return output;
}

Lines buildOutputLines(const Lines& job, bool changeSensor) {
    OutputText output(changeSensor, false);
    for (const std::string& line : job)
        output.addLine(line);
    return splitLines(output.take());
}

Lines sendList(const Lines& outputLines) {
    if (outputLines.size() <= kHeaderLines)
        return {};
    return Lines(outputLines.begin() + kHeaderLines, outputLines.end());
}

}  // namespace zorvik
