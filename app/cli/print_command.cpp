// zorvik print / zorvik print-control: the print runs of the window, from the command line.
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/distribution_setup.h"
#include "app/cli/rest_account.h"
#include "app/cli/terminal_text.h"
#include "distribution/view_states.h"
#include "jobs/cp1252.h"
#include "jobs/error_guard.h"
#include "jobs/job_selection.h"
#include "orders/work_file_names.h"
#include "platform/cups_spooler.h"
#include "platform/pause.h"
#include "platform/stop_signals.h"
#include "print/delivery_tracker.h"
#include "print/print_options.h"
#include "session/browsing.h"
#include "session/print_dispatch.h"
#include "session/printed_before.h"
#include "session/purchase_orders.h"
#include "session/utilities.h"

namespace zorvik::cli {

namespace {

// The window's state and printers for one print command, as the operator would set them up.
struct PrintSetup {
    MainState state;
    std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
    RawChannels channels{*spooler};
};

// Chooses `name` (else the default destination) in the printer list, as a click would.
std::string choosePrinterByName(PrintSetup& setup, std::string name) {
    PrinterSelection& printers = setup.state.printers;
    if (!name.empty() && setup.spooler->hasPrinterNamed(name)) {
        printers.printers = {name};
        choosePrinter(printers, setup.channels, 0);
        return "";
    }
    refreshPrinters(printers, *setup.spooler);
    if (setup.spooler->serverProblem() != nullptr)
        return "";  // said by the caller, with its own exit code
    if (name.empty())
        name = setup.spooler->defaultPrinterName();
    if (name.empty())
        return "there is no default printer; name one with --printer";
    if (std::optional<std::size_t> found = printerNamed(printers.printers, name)) {
        choosePrinter(printers, setup.channels, *found);
        return "";
    }
    std::string problem = "no printer named '" + name + "'";
    if (printers.printers.empty())
        return problem + "; the print server has none";
    std::string known;
    for (const std::string& printer : printers.printers)
        known += (known.empty() ? "" : ", ") + escapeControls(printer);
    return problem + "; the print server has: " + known;
}

int exitCodeOf(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Completed:
            return kExitOk;
        case RunOutcome::PrinterRefused:
            return kExitRefused;
        case RunOutcome::Refused:
            return kExitNothingToPrint;
        case RunOutcome::Stopped:
            return kExitStopped;
        case RunOutcome::ServerUnreachable:
            return kExitNoServer;
        case RunOutcome::StoppedAtData:
        case RunOutcome::AnotherRun:
            break;
    }
    return kExitRunTimeError;
}

// Runs a print handler under the one error guard; a stop signal from here on stops the run.
// `stoppedByError`, when given, says whether an error stopped it.
template <typename Print>
int runPrintHandler(Operator& op, Print&& print, bool* stoppedByError = nullptr) {
    platform::watchStopSignals();
    RunOutcome outcome = RunOutcome::Completed;
    bool ran = runGuarded(op, [&] { outcome = print(); });
    if (stoppedByError)
        *stoppedByError = !ran;
    return ran ? exitCodeOf(outcome) : kExitRunTimeError;
}

// Chooses the printer that the command line names; returns the exit code when that fails, else
// nullopt. No answer from the print server is said in Spanish, like every printing message.
std::optional<int> setUpPrinter(std::string_view command, PrintSetup& setup,
                                const ParsedCommand& parsed, Operator& op) {
    std::string problem = choosePrinterByName(setup, parsed.value("printer").value_or(""));
    if (const platform::SpoolerRefusal* noServer = setup.spooler->serverProblem()) {
        std::string reason = noServer->reason;
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        op.showError(reason + ".");
        return kExitNoServer;
    }
    if (!problem.empty())
        return usageError(command, problem);
    return std::nullopt;
}

// With --wait SECONDS: waits up to SECONDS for every job taken to reach the printer; then names
// the files whose labels have not, with the reason, and turns a clean exit into kExitRefused.
// With --wait, follows the jobs already during the run, after every job: a server that keeps few
// finished jobs (MaxJobs) forgets each soon after it ends, and a job seen to reach the printer
// stays confirmed.
void followDeliveryDuringRun(const ParsedCommand& command, platform::Spooler& spooler,
                             ConsoleOperator& op, DeliveryTracker& tracker) {
    if (!command.value("wait"))
        return;
    constexpr auto kFollowInterval = std::chrono::milliseconds(0);
    op.followRun([&spooler, &tracker] { tracker.update(spooler); }, kFollowInterval);
}

int waitForDelivery(const ParsedCommand& command, platform::Spooler& spooler,
                    DeliveryTracker& tracker, int exitCode) {
    std::optional<std::string> seconds = command.value("wait");
    if (!seconds || tracker.total() == 0)
        return exitCode;
    auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(std::stol(*seconds));
    while (!tracker.update(spooler) && std::chrono::steady_clock::now() < giveUpAt &&
           !platform::stopSignalReceived()) {
        platform::pauseMilliseconds(200);
    }
    std::vector<DeliveryTracker::Undelivered> missing = tracker.undelivered();
    for (const DeliveryTracker::Undelivered& job : missing) {
        // A job whose end the server could not tell may have reached the printer.
        bool unconfirmed = job.reason.starts_with("sin confirmar: ");
        std::cerr << (unconfirmed ? "No se pudo confirmar que llegó a la impresora "
                                  : "No llegó a la impresora ")
                  << job.job.printer << ": " << describeJobFile(job.job) << " (trabajo "
                  << job.job.jobId << "): " << job.reason << std::endl;
    }
    return missing.empty() || exitCode != kExitOk ? exitCode : kExitRefused;
}

// A run that went to its end but left selected files behind (a file that the summary could not
// list), or that an error stopped (a file that vanished or cannot be read), did not print
// everything it was asked to.
int reportUnprinted(const JobFileList& files, Operator& op) {
    std::string names;
    for (const std::string& name : files.selectedNames())
        names += (names.empty() ? "" : ", ") + textForDisplay(name);
    op.showMessage("No se imprimieron: " + names, MessageKind::Information);
    return kExitRunTimeError;
}

}  // namespace

namespace {

// The distribution view's choice that --element, --store or --style make; the usage problem, or
// "" when it fits.
std::string chooseInDistributionView(MainState& state, const ParsedCommand& command, Operator& op) {
    DistributionView& view = state.distribution;
    std::optional<std::string> element = command.value("element");
    std::optional<std::string> store = command.value("store");
    if (command.has("style")) {
        view.byStyleChecked = true;
        styleBoxClicked(view, state.summary, op);
        return "";
    }
    if (store) {
        view.byStoreChecked = true;
        storeBoxClicked(view, state.summary, op);
        element = store;
    }
    if (!element)
        return "";
    char* end = nullptr;
    unsigned long row = std::strtoul(element->c_str(), &end, 10);
    if (element->empty() || *end != '\0' || row < 1 || row > view.elements.size())
        return "element " + *element + " is not between 1 and " +
               std::to_string(view.elements.size());
    view.chosenElement = row;
    return "";
}

// --order K: ticks "Mostrar por Orden de Compra", clicks entry K, and leaves the FILEs selected in
// the job-file list underneath. Returns the exit code when that fails.
std::optional<int> selectPurchaseOrder(MainState& state, const ParsedCommand& command,
                                       const std::string& order, Operator& op) {
    if (std::optional<int> exitCode = openPurchaseOrders(state, "print", command.arguments[0], op))
        return *exitCode == kExitOk ? kExitUsage : *exitCode;
    char* end = nullptr;
    unsigned long row = std::strtoul(order.c_str(), &end, 10);
    std::size_t count = state.orders.entries.size();
    if (order.empty() || *end != '\0' || row < 1 || row > count) {
        return usageError(
            "print", "purchase order " + order + " is not between 1 and " + std::to_string(count));
    }
    if (!runGuarded(op, [&] { purchaseOrderClicked(state, row - 1); }))
        return kExitRunTimeError;
    std::vector<std::string> files(command.arguments.begin() + 1, command.arguments.end());
    if (!files.empty()) {
        if (std::optional<std::string> notFound = selectJobFiles(state.folder, files))
            return usageError("print", notAJobFile(*notFound, state));
    }
    return std::nullopt;
}

// Opens the folder and selects what the command line names: job files, or one distribution file
// with its element, store or style. Returns the exit code when that fails.
std::optional<int> selectWhatToPrint(MainState& state, const ParsedCommand& command, Operator& op) {
    const std::string& folder = command.arguments[0];
    if (std::optional<std::string> order = command.value("order"))
        return selectPurchaseOrder(state, command, *order, op);
    bool byDistribution = command.has("element") || command.has("store") || command.has("style");
    if (byDistribution) {
        if (command.arguments.size() != 2)
            return usageError("print", "--element, --store and --style take one FILE");
        if (std::optional<int> exitCode =
                openDistributionFile(state, "print", folder, command.arguments[1], op)) {
            return exitCode;
        }
        if (std::string problem = chooseInDistributionView(state, command, op); !problem.empty())
            return usageError("print", problem);
        return std::nullopt;
    }
    if (!openFolder(state, folder))
        return usageError("print", "cannot open the folder " + folder);
    std::vector<std::string> files(command.arguments.begin() + 1, command.arguments.end());
    if (std::optional<std::string> notFound = selectJobFiles(state.folder, files))
        return usageError("print", notAJobFile(*notFound, state));
    if (std::optional<int> exitCode = checkSomethingToPrint(state, op))
        return exitCode;
    // As in the window: a file that stops the summary is reported, and what was listed prints.
    runGuarded(op, [&] { refreshSummary(state); });
    return std::nullopt;
}

}  // namespace

std::string checkQuantity(const std::optional<std::string>& quantity) {
    if (!quantity)
        return "";
    for (char c : *quantity) {
        if (c == '\b' || !isQuantityKey(c))
            return "--only takes only 0123456789.-";
    }
    return "";
}

void setPrintOptions(const ParsedCommand& command, PrintOptions& options) {
    if (std::optional<std::string> quantity = command.value("only")) {
        options.printAll = false;
        printAllClicked(options);
        options.quantityText = *quantity;
    }
    options.changeSensor = command.has("sensor");
}

int runPrint(const ParsedCommand& command) {
    std::optional<std::string> quantity = command.value("only");
    if (std::string problem = checkQuantity(quantity); !problem.empty())
        return usageError("print", problem);
    if (std::optional<std::string> wait = command.value("wait");
        wait && (wait->empty() || wait->find_first_not_of("0123456789") != std::string::npos ||
                 wait->size() > 6)) {
        return usageError("print", "--wait takes a number of seconds");
    }
    std::optional<std::string> serverWait = command.value("server-wait");
    if (serverWait &&
        (serverWait->empty() || serverWait->find_first_not_of("0123456789") != std::string::npos ||
         serverWait->size() > 6)) {
        return usageError("print", "--server-wait takes a number of seconds");
    }
    bool plainRun = !command.has("order") && !command.has("element") && !command.has("store") &&
                    !command.has("style");
    if (command.has("rest") && (!plainRun || command.arguments.size() > 1))
        return usageError("print", "--rest takes only DIR: it sends what the last run left");
    PrintSetup setup;
    MainState& state = setup.state;
    ConsoleOperator op(command.has("yes"), command.has("quiet"), command.has("force"));
    if (std::optional<int> exitCode = selectWhatToPrint(state, command, op))
        return *exitCode;
    if (std::optional<int> exitCode = setUpPrinter("print", setup, command, op))
        return *exitCode;
    RestAccount rest(state.folder.current.string(), setup.channels.jobFiles.printerName());
    if (command.has("rest")) {
        if (std::optional<int> exitCode = rest.selectTheRest(state, op))
            return *exitCode;
    } else if (plainRun) {
        // Scripts reprint on purpose: said, and the run goes on.
        if (std::optional<std::string> before =
                printedBefore(state, setup.channels.jobFiles.printerName()))
            op.showMessage(*before + " Se imprime otra vez.", MessageKind::Information);
    }
    setPrintOptions(command, state.options);
    if (serverWait)
        state.serverWait = std::chrono::seconds(std::stoi(*serverWait));
    DeliveryTracker tracker;
    op.onJobTaken([&](const TakenJob& job) {
        rest.jobTaken(job);
        if (command.value("wait"))
            tracker.add(job);
    });
    followDeliveryDuringRun(command, *setup.spooler, op, tracker);
    if (plainRun)
        rest.runStarts(state);
    bool stoppedByError = false;
    int exitCode = runPrintHandler(
        op, [&] { return printSelectedFiles(state, setup.channels, op, serialPortCopier()); },
        &stoppedByError);
    if ((exitCode == kExitOk || stoppedByError) && state.mode != BrowsingMode::Distribution &&
        state.folder.jobFiles.anySelected()) {
        exitCode = reportUnprinted(state.folder.jobFiles, op);
    }
    if (plainRun)
        rest.runEnded(state, op, command.arguments[0]);
    return waitForDelivery(command, *setup.spooler, tracker, exitCode);
}

int runPrintControl(const ParsedCommand& command) {
    PrintSetup setup;
    MainState& state = setup.state;
    const std::string& folder = command.arguments[0];
    if (!openFolder(state, folder))
        return usageError("print-control", "cannot open the folder " + folder);
    ConsoleOperator op(true, command.has("quiet"));
    if (std::optional<int> exitCode = setUpPrinter("print-control", setup, command, op))
        return *exitCode;
    return runPrintHandler(op, [&] { return printControlFile(state, setup.channels, op); });
}

}  // namespace zorvik::cli
