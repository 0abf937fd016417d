/*
 * Fills the printer list from the spooler and keeps the chosen label and both raw channels in step
 * with the operator's click. refreshPrinters rebuilds the list and resets the choice.
 * startUpPrinters refreshes at most twice, reports a server problem or an empty list, and only
 * then sets the platform mode from the form of the first entry. choosePrinter hands the label to
 * both channels, so job files and the control file go to the same printer.
 */
#include "print/printer_selection.h"

#include <cctype>

#include "platform/files.h"

namespace zorvik {

namespace {

constexpr std::string_view kPortSeparator = " on ";

// The default name is copied before the entry's name is moved out, since the move would empty it.
// The selection is cleared because its index may point into the old list.
void fillPrinterList(PrinterSelection& printers, platform::Spooler& spooler) {
    printers.printers.clear();
    printers.defaultPrinter.clear();
    for (platform::PrinterInfo& printer : spooler.printers()) {
        if (printer.isDefault)
            printers.defaultPrinter = printer.name;
        printers.printers.push_back(std::move(printer.name));
    }
    printers.selected.reset();
    const platform::SpoolerRefusal* problem = spooler.serverProblem();
    printers.serverProblem = problem != nullptr ? problem->reason : "";
}

}  // namespace

void refreshPrinters(PrinterSelection& printers, platform::Spooler& spooler) {
    fillPrinterList(printers, spooler);
    printers.chosenLabel = kDefaultPrinterLabel;
}

void startUpPrinters(PrinterSelection& printers, platform::Spooler& spooler, Operator& op) {
    refreshPrinters(printers, spooler);
    // The window's own refresh at creation; a server that did not answer is not asked twice.
    if (printers.serverProblem.empty())
        refreshPrinters(printers, spooler);
    if (!printers.serverProblem.empty()) {
        op.showMessage(serverProblemMessage(printers), MessageKind::Information);
        return;
    }
    if (printers.printers.empty()) {
        op.showMessage("No existe ningun dispositivo para impresión", MessageKind::Information);
        return;
    }
    // A first entry that holds " on " (name, then port) marks the Win95 form; any other first
    // entry means WinNT.
    bool portEntries = printers.printers.front().find(kPortSeparator) != std::string::npos;
    setPlatformMode(printers, portEntries ? PlatformMode::Win95 : PlatformMode::WinNT);
}

void choosePrinter(PrinterSelection& printers, RawChannels& channels, std::size_t index) {
    if (index >= printers.printers.size())
        return;
    printers.selected = index;
    const std::string& entry = printers.printers[index];
    // In Win95 form, only the part before " on " is the printer name. An entry without the
    // separator leaves the label as it was, yet the channels still take that label.
    if (printers.mode == PlatformMode::WinNT) {
        printers.chosenLabel = entry;
    } else if (std::size_t separator = entry.find(kPortSeparator); separator != std::string::npos) {
        printers.chosenLabel = entry.substr(0, separator);
    }
    channels.controlFile.setPrinterName(printers.chosenLabel);
    channels.jobFiles.setPrinterName(printers.chosenLabel);
}

void setPlatformMode(PrinterSelection& printers, PlatformMode mode) {
    if (printers.mode == mode)
        return;
    printers.mode = mode;
    printers.printers.clear();
    printers.selected.reset();
}

bool printerChosen(const PrinterSelection& printers) {
    return printers.selected.has_value();
}

std::optional<std::size_t> printerNamed(const std::vector<std::string>& printers,
                                        std::string_view name) {
    std::optional<std::size_t> caseless;
    // An exact match returns at once; otherwise the first caseless match is kept. For example,
    // "Zebra" in {"ZEBRA","zebra","Zebra"} gives 2, and "zebra" in {"ZEBRA"} gives 0.
    for (std::size_t i = 0; i < printers.size(); ++i) {
        if (printers[i] == name)
            return i;
        if (!caseless && platform::equalsIgnoringCase(printers[i], name))
            caseless = i;
    }
    return caseless;
}

std::optional<platform::PrinterInfo> findPrinter(platform::Spooler& spooler,
                                                 const std::string& name) {
    for (platform::PrinterInfo& printer : spooler.printers()) {
        if (printer.name == name)
            return std::move(printer);
    }
    return std::nullopt;
}

std::string serverProblemMessage(const PrinterSelection& printers) {
    if (printers.serverProblem.empty())
        return "";
    std::string text = printers.serverProblem;
    // Only the first byte is capitalised; the empty check above keeps text[0] in range.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ": no se pueden listar las impresoras.";
}

std::string describePrinterState(const platform::PrinterInfo& printer) {
    std::string text;
    // Not accepting jobs outranks the running state; a stopped printer that still accepts jobs
    // reads "Detenida".
    if (!printer.acceptingJobs) {
        text = printer.state == platform::PrinterState::Stopped ? "Detenida, no acepta trabajos"
                                                                : "No acepta trabajos";
    } else if (printer.state == platform::PrinterState::Stopped) {
        text = "Detenida";
    } else if (printer.state == platform::PrinterState::Printing) {
        text = "Imprimiendo";
    } else {
        text = "Lista";
    }
    if (!printer.stateMessage.empty())
        text += ": " + printer.stateMessage;
    return text;
}

}  // namespace zorvik
