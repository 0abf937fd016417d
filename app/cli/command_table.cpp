/*
 * Matches a command's words against its CommandSpec and renders the same specs as help text.
 * parseCommand splits the words into options and positional arguments, stores each option under
 * its long name whichever form was typed, then checks the argument count against the spec's
 * bounds. On the help side, printCommandHelp writes the usage line, printWrapped joins the summary
 * and details into paragraphs, and printHelpRow lays each option out in two columns wrapped at 80.
 */
#include "app/cli/command_table.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace zorvik::cli {

namespace {

// Linear search over the command's options; nullptr when none has that long name.
const OptionSpec* findLong(const CommandSpec& entry, std::string_view name) {
    auto found = std::find_if(entry.options.begin(), entry.options.end(),
                              [&](const OptionSpec& option) { return option.name == name; });
    return found == entry.options.end() ? nullptr : &*found;
}

const OptionSpec* findShort(const CommandSpec& entry, char name) {
    auto found = std::find_if(entry.options.begin(), entry.options.end(),
                              [&](const OptionSpec& option) { return option.shortName == name; });
    return found == entry.options.end() ? nullptr : &*found;
}

// A short option takes a "-x, " prefix; the others get four spaces of the same width so long names
// line up, as in "-d, --printer NAME" and "    --quiet".
std::string optionLabel(const OptionSpec& option) {
    std::string label = option.shortName != 0 ? std::string("-") + option.shortName + ", " : "    ";
    label += "--" + std::string(option.name);
    if (!option.valueName.empty())
        label += " " + std::string(option.valueName);
    return label;
}

}  // namespace

// nullopt when the option was not given; a given flag yields "", so flags are tested with has
// instead.
std::optional<std::string> ParsedCommand::value(std::string_view name) const {
    auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

std::string parseCommand(const CommandSpec& entry, const std::vector<std::string>& args,
                         ParsedCommand& parsed) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The empty string and a lone "-" count as arguments, as does every word after "--".
        // Options and arguments may be mixed: "DIR --yes F" gives arguments DIR and F.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.arguments.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        bool isLong = arg[1] == '-';
        std::string_view text = std::string_view(arg).substr(isLong ? 2 : 1);
        std::optional<std::string> attached;
        // Only long options split at '=': "--only=5" gives "5" and "--only=" gives "", while
        // "-o=x" looks up the short text "o=x" and is an unknown option.
        if (std::size_t equals = text.find('='); isLong && equals != std::string_view::npos) {
            attached = std::string(text.substr(equals + 1));
            text = text.substr(0, equals);
        }
        // Short options must stand alone: "-dq" has two characters after '-' and is rejected,
        // since grouped flags are not parsed.
        const OptionSpec* option = isLong
                                       ? findLong(entry, text)
                                       : (text.size() == 1 ? findShort(entry, text[0]) : nullptr);
        if (option == nullptr)
            return "unknown option '" + arg + "'";
        // Stored under the long name, so "-d X" and "--printer X" fill the same entry, and a
        // repeated option keeps its last value.
        std::string key(option->name);
        if (option->valueName.empty()) {
            if (attached)
                return "option '--" + key + "' takes no value";
            parsed.options[key] = "";
        } else if (attached) {
            parsed.options[key] = *attached;
        } else if (i + 1 < args.size()) {
            parsed.options[key] = args[++i];
        } else {
            return "option '" + arg + "' needs a value (" + std::string(option->valueName) + ")";
        }
    }
    // Counts are checked only after every word has been read; parsed may already hold options and
    // arguments when a problem is returned.
    if (parsed.arguments.size() < entry.minArguments)
        return "missing arguments: " + std::string(entry.arguments);
    if (parsed.arguments.size() > entry.maxArguments)
        return "too many arguments: " + std::string(entry.arguments);
    return "";
}

bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

// The label starts after two spaces. When that plus one space reaches textColumn, the label gets a
// line of its own and the text starts on the next line at textColumn. Words are split on
// whitespace and packed greedily up to 80 columns. A single word longer than the room still goes
// on a line alone. With an empty label and textColumn 0, as printWrapped calls it, the text wraps
// from the left edge.
void printHelpRow(std::ostream& out, const std::string& label, std::string_view text,
                  std::size_t textColumn) {
    constexpr std::size_t kWidth = 80;
    std::string line = label.empty() ? "" : "  " + label;
    if (!line.empty() && line.size() + 1 > textColumn) {
        out << line << "\n";
        line.clear();
    }
    line.resize(textColumn, ' ');
    std::istringstream words{std::string(text)};
    std::string word;
    bool first = true;
    while (words >> word) {
        if (!first && line.size() + 1 + word.size() > kWidth) {
            out << line << "\n";
            line.assign(textColumn, ' ');
            first = true;
        }
        line += (first ? "" : " ") + word;
        first = false;
    }
    out << line << "\n";
}

// Lines are joined with spaces until one ends in '.' or ':', so help text can break its source
// lines anywhere and still wrap as a whole paragraph. An empty line neither ends a paragraph nor
// shows in the output.
void printWrapped(std::ostream& out, std::string_view text) {
    // A line that ends a sentence ends its paragraph; the others run on.
    std::string paragraph;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        paragraph += (paragraph.empty() ? "" : " ") + line;
        if (!line.empty() && (line.back() == '.' || line.back() == ':')) {
            printHelpRow(out, "", paragraph, 0);
            paragraph.clear();
        }
    }
    if (!paragraph.empty())
        printHelpRow(out, "", paragraph, 0);
}

void printCommandHelp(const CommandSpec& entry, std::ostream& out) {
    out << "Usage: zorvik " << entry.name << (entry.options.empty() ? "" : " [OPTIONS]")
        << (entry.arguments.empty() ? "" : " ") << entry.arguments << "\n";
    // The summary and the details are wrapped separately, with a blank line between them.
    printWrapped(out, entry.summary);
    if (!entry.details.empty()) {
        out << "\n";
        printWrapped(out, entry.details);
    }
    if (entry.options.empty())
        return;
    out << "\nOptions:\n";
    for (const OptionSpec& option : entry.options) {
        printHelpRow(out, optionLabel(option), option.help);
    }
}

}  // namespace zorvik::cli
