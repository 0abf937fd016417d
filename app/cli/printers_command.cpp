// zorvik printers: one line per destination of the print server, NAME<TAB>STATE, and <TAB>default
// after the default destination.
#include <iostream>

#include "app/cli/command.h"
#include "platform/cups_spooler.h"

namespace zorvik::cli {

namespace {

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
    for (const platform::PrinterInfo& printer : platform::makeCupsSpooler()->printers()) {
        std::cout << printer.name << '\t' << stateWord(printer.state);
        if (printer.isDefault)
            std::cout << "\tdefault";
        std::cout << '\n';
    }
    return kExitOk;
}

}  // namespace zorvik::cli
