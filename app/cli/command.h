#pragma once

#include <string>

#include "app/cli/command_table.h"
#include "session/main_state.h"

namespace zorvik::cli {

// Exit codes of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRunTimeError = 1;  // a file stopped the run (unreadable, short, data)
inline constexpr int kExitUsage = 2;         // the command line was wrong
inline constexpr int kExitRefused = 3;       // the printer refused a job
inline constexpr int kExitNothingToPrint = 4;
inline constexpr int kExitNoServer = 5;   // no print server answered
inline constexpr int kExitStopped = 130;  // stopped by SIGINT or SIGTERM

// Reports a usage error of `command` on stderr and returns kExitUsage.
int usageError(std::string_view command, const std::string& message);

// The usage problem of a FILE argument that names no job file of the folder.
std::string notAJobFile(const std::string& name, const MainState& state);

int runSummary(const ParsedCommand& command);
int runPrint(const ParsedCommand& command);
int runPrintControl(const ParsedCommand& command);
int runPrinters(const ParsedCommand& command);
int runElements(const ParsedCommand& command);
int runExpand(const ParsedCommand& command);
int runBat(const ParsedCommand& command);
int runHistory(const ParsedCommand& command);

}  // namespace zorvik::cli
