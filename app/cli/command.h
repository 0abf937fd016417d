#pragma once

#include <string>
#include <vector>

namespace zorvik::cli {

// Exit codes of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRunTimeError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;

using Arguments = std::vector<std::string>;

// Reports a usage error on stderr and returns kExitUsage.
int usageError(const std::string& message);

int runSummary(const Arguments& args);
int runPrint(const Arguments& args);
int runPrintControl(const Arguments& args);
int runPrinters(const Arguments& args);

}  // namespace zorvik::cli
