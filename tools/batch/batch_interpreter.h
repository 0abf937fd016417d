#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "jobs/text_lines.h"

namespace zorvik::batch {

// Runs the lines of a batch file one after the other, never through a shell. Each line that is
// not blank is shown as it is before it runs, then what came of it. PAUSE shows its prompt and
// waits for `waitForAnswer`. A line that fails is reported and the next one runs.
class BatchInterpreter {
  public:
    BatchInterpreter(std::ostream& output, std::function<bool()> waitForAnswer);

    // True when every line ran without a failure.
    bool run(const Lines& lines);

  private:
    bool runLine(std::string_view line);
    void say(std::string_view text);

    std::ostream& output_;
    std::function<bool()> waitForAnswer_;
};

}  // namespace zorvik::batch
