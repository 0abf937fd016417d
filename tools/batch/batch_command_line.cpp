/*
 * Parses the command line of the batch interpreter into a script name and an optional file to
 * append output to, and picks that command line out of a start string. parseBatchArguments skips a
 * leading "/c" and takes the next word as the script. readAppendTarget then takes ">> FILE" or
 * ">>FILE". Any word left over is a usage error. interpreterArguments drops the start string's
 * first word, so its result can be passed straight to parseBatchArguments.
 */
#include "tools/batch/batch_command_line.h"

#include <sstream>

namespace zorvik::batch {

namespace {

constexpr std::string_view kAppend = ">>";

bool isCommandSwitch(const std::string& word) {
    return word == "/c" || word == "/C";
}

// Reads ">> FILE" or ">>FILE" at `next` and steps past it; leaves `next` alone when there is
// none.
std::optional<std::string> readAppendTarget(const std::vector<std::string>& arguments,
                                            std::size_t& next) {
    if (next >= arguments.size() || !arguments[next].starts_with(kAppend))
        return std::nullopt;
    // A word that only begins with ">>" carries the name itself: ">>out.txt" gives "out.txt" and
    // moves `next` on by one.
    if (arguments[next] != kAppend)
        return arguments[next++].substr(kAppend.size());
    // A bare ">>" at the end, or one followed by an empty word, leaves `next` on it, so the caller
    // finds a word left over and rejects the line.
    if (next + 1 >= arguments.size() || arguments[next + 1].empty())
        return std::nullopt;
    next += 2;
    return arguments[next - 1];
}

}  // namespace

std::optional<BatchInvocation> parseBatchArguments(const std::vector<std::string>& arguments) {
    std::size_t next = 0;
    if (next < arguments.size() && isCommandSwitch(arguments[next]))
        ++next;
    // The script may not start with ">>", so "/c >> f" is a usage error rather than a script named
    // ">>".
    if (next >= arguments.size() || arguments[next].empty() ||
        arguments[next].starts_with(kAppend)) {
        return std::nullopt;
    }
    // A braced list is evaluated left to right, so `next++` has moved past the script before
    // readAppendTarget reads.
    BatchInvocation invocation{arguments[next++], readAppendTarget(arguments, next)};
    if (next != arguments.size())
        return std::nullopt;
    return invocation;
}

std::vector<std::string> interpreterArguments(std::string_view startString) {
    std::istringstream words{std::string(startString)};
    std::vector<std::string> arguments;
    std::string word;
    // Discards the interpreter's name. For example, "Command.com /c C:\ZvkBat.bat >>
    // resbatzvk.txt" gives {"/c", "C:\ZvkBat.bat", ">>", "resbatzvk.txt"}, and an empty string
    // gives no words.
    words >> word;
    while (words >> word)
        arguments.push_back(word);
    return arguments;
}

}  // namespace zorvik::batch
