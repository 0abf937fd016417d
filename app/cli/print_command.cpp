// zorvik print / zorvik print-control: the print runs of the window, from the command line.
#include <iostream>
#include <optional>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/selection.h"
#include "jobs/folder_browser.h"
#include "jobs/run_time_error.h"
#include "platform/cups_spooler.h"
#include "print/print_options.h"
#include "print/print_run.h"

namespace zorvik::cli {

namespace {

struct PrintArguments {
    std::string printer;
    std::optional<std::string> onlyQuantity;
    bool changeSensor = false;
    bool assumeYes = false;
    std::vector<std::string> positional;
};

// Parses the options; returns a usage problem, or "" when they are fine.
std::string parse(const Arguments& args, bool allowRunOptions, PrintArguments& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool hasValue = i + 1 < args.size();
        if (arg == "--printer" && hasValue) {
            parsed.printer = args[++i];
        } else if (allowRunOptions && arg == "--only" && hasValue) {
            parsed.onlyQuantity = args[++i];
        } else if (allowRunOptions && arg == "--sensor") {
            parsed.changeSensor = true;
        } else if (allowRunOptions && arg == "--yes") {
            parsed.assumeYes = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown or incomplete option '" + arg + "'";
        } else {
            parsed.positional.push_back(arg);
        }
    }
    if (parsed.positional.empty())
        return "a folder is needed";
    if (parsed.onlyQuantity) {
        for (char c : *parsed.onlyQuantity) {
            if (c == '\b' || !isQuantityKey(c))
                return "--only takes only 0123456789.-";
        }
    }
    return "";
}

// Chooses `name` (else the default destination) in the printer list, as a click would.
std::string choosePrinterByName(MainState& state, RawChannels& channels, platform::Spooler& spooler,
                                std::string name) {
    refreshPrinters(state, spooler);
    if (name.empty())
        name = spooler.defaultPrinterName();
    if (name.empty())
        return "there is no default printer; name one with --printer";
    const std::vector<std::string>& printers = state.printers.printers;
    for (std::size_t i = 0; i < printers.size(); ++i) {
        if (printers[i] == name) {
            choosePrinter(state, channels, i);
            return "";
        }
    }
    return "no printer named '" + name + "'";
}

int exitCodeOf(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Completed:
            return kExitOk;
        case RunOutcome::PrinterRefused:
            return kExitRefused;
        case RunOutcome::Refused:
        case RunOutcome::StoppedAtData:
            break;
    }
    return kExitRunTimeError;
}

}  // namespace

int runPrint(const Arguments& args) {
    PrintArguments parsed;
    if (std::string problem = parse(args, true, parsed); !problem.empty()) {
        return usageError(problem);
    }
    MainState state;
    const std::string& folder = parsed.positional[0];
    if (!openFolder(state, folder))
        return usageError("cannot open the folder " + folder);
    std::vector<std::string> files(parsed.positional.begin() + 1, parsed.positional.end());
    if (std::string problem = selectJobFiles(state, files); !problem.empty()) {
        return usageError(problem);
    }
    std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
    RawChannels channels(*spooler);
    if (std::string problem = choosePrinterByName(state, channels, *spooler, parsed.printer);
        !problem.empty()) {
        return usageError(problem);
    }
    if (parsed.onlyQuantity) {
        state.options.printAll = false;
        printAllClicked(state);
        state.options.quantityText = *parsed.onlyQuantity;
    }
    state.options.changeSensor = parsed.changeSensor;
    ConsoleOperator op(parsed.assumeYes);
    try {
        refreshSummary(state);
        return exitCodeOf(printSelectedFiles(state, channels, op));
    } catch (const RunTimeError& error) {
        op.showMessage(error.what(), MessageKind::Information);
        return kExitRunTimeError;
    }
}

int runPrintControl(const Arguments& args) {
    PrintArguments parsed;
    if (std::string problem = parse(args, false, parsed); !problem.empty()) {
        return usageError(problem);
    }
    if (parsed.positional.size() != 1)
        return usageError("print-control takes one folder");
    MainState state;
    if (!openFolder(state, parsed.positional[0])) {
        return usageError("cannot open the folder " + parsed.positional[0]);
    }
    std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
    RawChannels channels(*spooler);
    channels.RAWPrinter2.SetPrinterName(parsed.printer);
    ConsoleOperator op(true);
    try {
        return printControlFile(state, channels, op) ? kExitOk : kExitRefused;
    } catch (const RunTimeError& error) {
        op.showMessage(error.what(), MessageKind::Information);
        return kExitRunTimeError;
    }
}

}  // namespace zorvik::cli
