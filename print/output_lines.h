#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "jobs/text_lines.h"

namespace zorvik {

// The lines of a job file as the standard run sends them: with "Cambia Sensor" each line holding
// a sensor command becomes the other command; empty printer-data lines (line 4 on) are dropped,
// except that an empty last line leaves one empty line at the end. The header lines 1 to 3 keep
// their places, empty or not.
Lines buildOutputLines(const Lines& job, bool changeSensor);

// The same lines as text, each followed by CR LF, and with the blank-line marker (a line "@"
// becomes an empty line) when asked; built one line at a time so that a large job is never held
// as separate lines: feed it the job's lines in order, then take the text.
class OutputText {
  public:
    OutputText(bool changeSensor, bool blankLineMarker, std::size_t expectedBytes = 0);
    void addLine(std::string_view line);
    std::string take();
    // The size of lines 1 to 3 in the text: what follows them goes to the printer.
    std::size_t headerBytes() const { return headerBytes_; }

  private:
    bool changeSensor_;
    bool blankLineMarker_;
    std::string text_;
    std::size_t linesAdded_ = 0;
    std::size_t headerBytes_ = 0;
    bool emptyLinePending_ = false;  // an empty data line, kept only when it is the last line
};

// The standard run's OutputText of a job file's bytes, the blank-line marker applied.
OutputText outputTextOf(std::string_view jobBytes, bool changeSensor);

// Lines 4 to the end: what goes to the printer.
Lines sendList(const Lines& outputLines);

}  // namespace zorvik
