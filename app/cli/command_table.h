#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::cli {

// One option of a command: "--printer NAME", "-d NAME" or a flag such as "--yes".
struct OptionSpec {
    std::string_view name;       // the long name, without "--"
    char shortName = 0;          // 0 when there is none
    std::string_view valueName;  // "" for a flag
    std::string_view help;
};

inline constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// The options and arguments that a command was given.
struct ParsedCommand {
    std::map<std::string, std::string, std::less<>> options;  // by long name; "" for a flag
    std::vector<std::string> arguments;

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    std::optional<std::string> value(std::string_view name) const;
};

using CommandHandler = int (*)(const ParsedCommand&);

// One command of the command line: its name, what it takes, its help and its handler.
struct CommandSpec {
    std::string_view name;
    std::string_view arguments;  // "DIR [FILE...]"
    std::string_view summary;    // one line for the list of commands
    std::string_view details;    // the rest of its help
    std::vector<OptionSpec> options;
    std::size_t minArguments = 0;
    std::size_t maxArguments = kAnyNumber;
    CommandHandler run = nullptr;
};

// Reads `args` against `entry`: "--name VALUE", "--name=VALUE", "-n VALUE", flags, "--" to end
// the options. Returns the usage problem, or "" when the arguments fit.
std::string parseCommand(const CommandSpec& entry, const std::vector<std::string>& args,
                         ParsedCommand& parsed);

// Whether `args` ask for the command's help ("--help" or "-h" before any "--").
bool asksForHelp(const std::vector<std::string>& args);

// The command's usage line, its options and its help.
void printCommandHelp(const CommandSpec& entry, std::ostream& out);
// One row of a help list: LABEL, then TEXT from `textColumn`, its words wrapped to 80 columns.
void printHelpRow(std::ostream& out, const std::string& label, std::string_view text,
                  std::size_t textColumn = 24);
// TEXT wrapped to 80 columns; a line that ends a sentence ends its paragraph.
void printWrapped(std::ostream& out, std::string_view text);

}  // namespace zorvik::cli
