/*
 * Runs the lines of a batch file and writes each line's echo and result to the given stream. run
 * passes every line to runLine, which parses it, echoes it and dispatches: COPY goes to runCopy,
 * PAUSE prompts and waits, and a rejected line gets its message. A remark is only echoed.
 */
#include "tools/batch/batch_interpreter.h"

#include <utility>

#include "tools/batch/batch_copy.h"
#include "tools/batch/batch_messages.h"
#include "tools/batch/batch_parser.h"

namespace zorvik::batch {

namespace {

std::string rejection(const RejectedCommand& rejected, std::string_view line) {
    switch (rejected.reason) {
        case RejectedCommand::Reason::MissingName:
            return missingName(line);
        case RejectedCommand::Reason::UnknownSwitch:
            return unknownSwitch(rejected.detail);
        case RejectedCommand::Reason::UnknownCommand:
            break;
    }
    return unknownCommand(line);
}

}  // namespace

BatchInterpreter::BatchInterpreter(std::ostream& output, std::function<bool()> waitForAnswer)
    : output_(output), waitForAnswer_(std::move(waitForAnswer)) {}

bool BatchInterpreter::run(const Lines& lines) {
    bool allRan = true;
    // runLine stands before && so that every line runs even after a failure; with the operands
    // swapped, the first failure would skip the rest.
    for (const std::string& line : lines)
        allRan = runLine(line) && allRan;
    return allRan;
}

bool BatchInterpreter::runLine(std::string_view line) {
    BatchCommand command = parseBatchLine(line);
    if (std::holds_alternative<BlankLine>(command))
        return true;
    // Blank lines return before this, so they are never echoed.
    say(line);
    if (const CopyCommand* copy = std::get_if<CopyCommand>(&command)) {
        CopyReport report = runCopy(*copy);
        say(report.message);
        return report.copied;
    }
    if (std::holds_alternative<PauseCommand>(command)) {
        output_ << kPausePrompt << std::flush;
        // The answer's value is not used, so PAUSE always succeeds.
        waitForAnswer_();
        // The prompt was written without a line end; this ends its line.
        say("");
        return true;
    }
    if (const RejectedCommand* rejected = std::get_if<RejectedCommand>(&command)) {
        say(rejection(*rejected, line));
        return false;
    }
    // RemarkCommand reaches here and counts as success.
    return true;
}

void BatchInterpreter::say(std::string_view text) {
    output_ << text << '\n' << std::flush;
}

}  // namespace zorvik::batch
