#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jobs/operator.h"

#include "app/cli/command_table.h"
#include "print/print_options.h"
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

// A folder without job files has nothing to print or list: says so with the names that count
// and returns kExitNothingToPrint; nullopt when it has job files.
std::optional<int> checkSomethingToPrint(const MainState& state, Operator& op);

// The usage problem of an --only quantity ("" when there is none or it is fine).
std::string checkQuantity(const std::optional<std::string>& quantity);
// --only QTY and --sensor as "Imprime solo" and "Cambia Sensor".
void setPrintOptions(const ParsedCommand& command, PrintOptions& options);

int runSummary(const ParsedCommand& command);
int runPrint(const ParsedCommand& command);
int runPrintControl(const ParsedCommand& command);
int runPrinters(const ParsedCommand& command);
int runElements(const ParsedCommand& command);
int runExpand(const ParsedCommand& command);
int runBat(const ParsedCommand& command);
int runHistory(const ParsedCommand& command);
int runOrders(const ParsedCommand& command);
int runPreview(const ParsedCommand& command);

// Opens DIR and ticks "Mostrar por Orden de Compra", as the operator would. Returns the exit code
// when the command ends there: an error, or a folder of the distribution customer, which opens
// in the distribution view instead (said on stderr, exit 0).
std::optional<int> openPurchaseOrders(MainState& state, std::string_view command,
                                      const std::string& folder, Operator& op);

}  // namespace zorvik::cli
