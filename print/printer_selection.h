#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <vector>

#include "jobs/operator.h"
#include "platform/spooler.h"
#include "print/raw_channel.h"

namespace zorvik {

enum class PlatformMode { Win95, WinNT };

inline constexpr const char* kDefaultPrinterLabel = "Impresora Predeterminada";

// The printer list and the choice made in it.
struct PrinterSelection {
    std::vector<std::string> printers;
    std::optional<std::size_t> selected;
    std::string chosenLabel = kDefaultPrinterLabel;  // "Seleccionada:"
    PlatformMode mode = PlatformMode::WinNT;
    std::string defaultPrinter;  // the print server's default destination, "" when none
    std::string serverProblem;   // why the last reading reached no print server; "" when it did
};

// The two raw channels of the main window: job files and the control file. Both name the
// printer that the operator chose.
struct RawChannels {
    explicit RawChannels(platform::Spooler& spooler) : jobFiles(spooler), controlFile(spooler) {}
    RawChannel jobFiles;
    RawChannel controlFile;
};

// The printer of `printers` that `name` names: the one spelled exactly so, else the one spelled
// so regardless of case, as the print server matches queue names; nullopt when none is.
std::optional<std::size_t> printerNamed(const std::vector<std::string>& printers,
                                        std::string_view name);

// "Actualizar...": reads the printers afresh; none is selected afterwards and the label reads
// "Impresora Predeterminada". The channels keep their printer names.
void refreshPrinters(PrinterSelection& printers, platform::Spooler& spooler);

// Start-up: fills the list, tells the operator when there is no printer at all, and sets the
// platform mode from the first entry.
void startUpPrinters(PrinterSelection& printers, platform::Spooler& spooler, Operator& op);

// A click on entry `index` of the printer list: the label and both channels take the name.
void choosePrinter(PrinterSelection& printers, RawChannels& channels, std::size_t index);

// A change of the platform mode empties the printer list; setting the same mode does nothing.
void setPlatformMode(PrinterSelection& printers, PlatformMode mode);

// The print runs need some entry of the printer list selected.
bool printerChosen(const PrinterSelection& printers);

// The chosen printer as the spooler sees it now; nullopt when it is not among its printers.
std::optional<platform::PrinterInfo> findPrinter(platform::Spooler& spooler,
                                                 const std::string& name);

// The operator's message when the last reading reached no print server; "" when it did.
std::string serverProblemMessage(const PrinterSelection& printers);

// A short Spanish line for the operator on a printer's state, e.g. that it is stopped and why.
std::string describePrinterState(const platform::PrinterInfo& printer);

}  // namespace zorvik
