// zorvik printers: one line per destination of the print server, NAME<TAB>STATE, and <TAB>default
// after the default destination.
#include <cctype>
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/terminal_text.h"
#include "platform/cups_spooler.h"

namespace zorvik::cli {

namespace {

// Idle, and any state not listed, falls through to "idle".
const char* stateWord(platform::PrinterState state) {
    switch (state) {
        case platform::PrinterState::Printing:
            return "printing";
        case platform::PrinterState::Stopped:
            return "stopped";
        case platform::PrinterState::Idle:
            break;
    }
    return "idle";
}

}  // namespace

int runPrinters(const ParsedCommand&) {
    std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
    std::vector<platform::PrinterInfo> printers = spooler->printers();
    // The server problem is known only after printers() has queried it, so it is checked
    // afterwards; its reason gets a capital first letter and a final full stop.
    if (const platform::SpoolerRefusal* noServer = spooler->serverProblem()) {
        std::string reason = noServer->reason;
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        ConsoleOperator(true).showError(reason + ".");
        return kExitNoServer;
    }
    for (const platform::PrinterInfo& printer : printers) {
        // A destination that refuses jobs shows "rejecting" whatever its state. The server's
        // message is added only for a held destination, for example "stopped: " followed by that
        // message.
        std::string state = printer.acceptingJobs ? stateWord(printer.state) : "rejecting";
        bool held = !printer.acceptingJobs || printer.state == platform::PrinterState::Stopped;
        if (held && !printer.stateMessage.empty())
            state += ": " + printer.stateMessage;
        // Names and states are escaped so control characters cannot break the tab-separated lines.
        std::cout << escapeControls(printer.name) << '\t' << escapeControls(state);
        if (printer.isDefault)
            std::cout << "\tdefault";
        std::cout << '\n';
    }
    return kExitOk;
}

}  // namespace zorvik::cli
