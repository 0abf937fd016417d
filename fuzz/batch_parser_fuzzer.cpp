// The batch interpreter's parser. Input: batch lines. Each line is read as a batch line, as the
// words of a start string and, all lines together, as a command line of one argument per line.
// Blanks around a line and the case of its command word change nothing; a copy's destination
// is one word; a refused switch is "/" and a letter other than b; a command line that parses
// names a script and, with ">>", a file; a leading "/c" changes nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "jobs/text_lines.h"
#include "platform/files.h"
#include "tools/batch/batch_command_line.h"
#include "tools/batch/batch_parser.h"

namespace {

using namespace zorvik::batch;
using zorvik::fuzz::require;

// The command as text, to compare two of them.
std::string describe(const BatchCommand& command) {
    if (std::holds_alternative<BlankLine>(command))
        return "blank";
    if (std::holds_alternative<RemarkCommand>(command))
        return "rem";
    if (std::holds_alternative<PauseCommand>(command))
        return "pause";
    if (const auto* copy = std::get_if<CopyCommand>(&command))
        return "copy[" + copy->source + "][" + copy->destination + "]";
    const auto& rejected = std::get<RejectedCommand>(command);
    return "rejected" + std::to_string(static_cast<int>(rejected.reason)) + "[" + rejected.detail +
           "]";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string withCommandCaseSwapped(std::string line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    for (; i < line.size() && !isBlank(line[i]); ++i) {
        char& c = line[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return line;
}

void checkLine(const std::string& line) {
    BatchCommand command = parseBatchLine(line);
    std::string described = describe(command);
    require(describe(parseBatchLine(" \t" + line + "\t ")) == described,
            "blanks around a line change nothing");
    require(describe(parseBatchLine(withCommandCaseSwapped(line))) == described,
            "the case of the command word changes nothing");
    if (const auto* copy = std::get_if<CopyCommand>(&command)) {
        require(copy->destination.find_first_of(" \t") == std::string::npos,
                "a copy's destination is one word");
    }
    if (const auto* rejected = std::get_if<RejectedCommand>(&command)) {
        if (rejected->reason == RejectedCommand::Reason::UnknownSwitch) {
            const std::string& word = rejected->detail;
            require(word.size() == 2 && word[0] == '/' &&
                        !zorvik::platform::equalsIgnoringCase(word, "/b"),
                    "a refused switch is / and a letter other than b");
        }
    }
}

void checkArguments(const std::vector<std::string>& arguments) {
    std::optional<BatchInvocation> invocation = parseBatchArguments(arguments);
    if (invocation) {
        require(!invocation->script.empty() && !invocation->script.starts_with(">>"),
                "a command line names a script");
        require(!invocation->appendOutputTo || !invocation->appendOutputTo->empty(),
                ">> names a file");
    }
    if (arguments.empty() || (arguments[0] != "/c" && arguments[0] != "/C")) {
        std::vector<std::string> withSwitch = {"/c"};
        withSwitch.insert(withSwitch.end(), arguments.begin(), arguments.end());
        std::optional<BatchInvocation> switched = parseBatchArguments(withSwitch);
        require(switched.has_value() == invocation.has_value(), "a leading /c changes nothing");
        if (switched) {
            require(switched->script == invocation->script &&
                        switched->appendOutputTo == invocation->appendOutputTo,
                    "a leading /c changes nothing");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvik::Lines lines = zorvik::splitLines(zorvik::fuzz::textOf(data, size));
    for (const std::string& line : lines) {
        checkLine(line);
        checkArguments(interpreterArguments(line));
    }
    checkArguments(lines);
    return 0;
}
