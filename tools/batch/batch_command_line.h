#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::batch {

// zorvik-bat [/c] SCRIPT [>> FILE]
//
// Runs the batch file SCRIPT. With ">> FILE" (two words, or one: ">>FILE") everything the
// interpreter shows is appended to FILE instead of standard output. "/c" (any case) may stand
// first and changes nothing, so the words after the interpreter's name in a start string such as
// "Command.com /c C:\ZvkBat.bat >> resbatzvk.txt" are a valid command line. SCRIPT and FILE may
// be "C:\..." paths (drive-C mapping) or paths of this system.
inline constexpr std::string_view kBatchUsage = "usage: zorvik-bat [/c] SCRIPT [>> FILE]\n";

struct BatchInvocation {
    std::string script;
    std::optional<std::string> appendOutputTo;
};

// nullopt for a usage error.
std::optional<BatchInvocation> parseBatchArguments(const std::vector<std::string>& arguments);

// The arguments for this interpreter in a start string written for the command interpreter:
// its blank-separated words after the first (the interpreter's name). Meant for the system's own
// start strings, whose paths hold no blanks.
std::vector<std::string> interpreterArguments(std::string_view startString);

}  // namespace zorvik::batch
