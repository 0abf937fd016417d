// The printer list, the choice in it and the chosen printer's state.
#include "print/printer_selection.h"

#include <gtest/gtest.h>

#include "platform/cups_spooler.h"
#include "tests/support/print_bed.h"

namespace zorvik {
namespace {

using testing::PrintBed;

// The operator reads each message and presses OK.
struct MessageLog : Operator {
    // Records each message and its kind at the same index, so messages[i] and kinds[i] belong
    // together; nothing waits, which stands in for the operator pressing OK.
    void showMessage(std::string_view text, MessageKind kind) override {
        messages.emplace_back(text);
        kinds.push_back(kind);
    }
    std::vector<std::string> messages;
    std::vector<MessageKind> kinds;
};

// Each test gets a private print server from PrintBed, a CUPS spooler made only after useAsServer
// has run, and RawChannels built on that spooler.
class PrinterSelectionTest : public ::testing::Test {
  protected:
    PrinterSelectionTest() {
        bed.useAsServer();
        spooler = platform::makeCupsSpooler();
        // channels is built from *spooler; being declared after spooler, it is destroyed before
        // it.
        channels = std::make_unique<RawChannels>(*spooler);
    }

    PrintBed bed;
    std::unique_ptr<platform::Spooler> spooler;
    std::unique_ptr<RawChannels> channels;
    PrinterSelection printers;
    MessageLog op;
};

TEST_F(PrinterSelectionTest, StartUpListsTheServersDestinations) {
    for (const char* name : {"zebra", "datamax", "sato"})
        bed.addQueue(name);
    startUpPrinters(printers, *spooler, op);
    // The queues were added as zebra, datamax, sato but are listed in name order; with nothing
    // selected the label shows the default-printer text and the mode stays WinNT.
    EXPECT_EQ(printers.printers, (std::vector<std::string>{"datamax", "sato", "zebra"}));
    EXPECT_FALSE(printers.selected);
    EXPECT_EQ(printers.chosenLabel, "Impresora Predeterminada");
    EXPECT_EQ(printers.mode, PlatformMode::WinNT);
    EXPECT_TRUE(op.messages.empty());
    EXPECT_FALSE(printerChosen(printers));
}

TEST_F(PrinterSelectionTest, ChoosingFeedsBothChannelsAndRefreshClearsOnlyTheSelection) {
    bed.addQueue("datamax");
    bed.addQueue("zebra");
    startUpPrinters(printers, *spooler, op);
    // Index 1 in {datamax, zebra} picks zebra and gives the same name to both the job-file and the
    // control-file channel.
    choosePrinter(printers, *channels, 1);
    EXPECT_EQ(printers.chosenLabel, "zebra");
    EXPECT_EQ(channels->jobFiles.printerName(), "zebra");
    EXPECT_EQ(channels->controlFile.printerName(), "zebra");
    EXPECT_TRUE(printerChosen(printers));

    bed.removeQueue("datamax");
    bed.addQueue("sato");
    // Refresh rereads the list and clears the selection and label, yet both channels keep the
    // printer chosen before.
    refreshPrinters(printers, *spooler);  // "Actualizar..."
    EXPECT_EQ(printers.printers, (std::vector<std::string>{"sato", "zebra"}));
    EXPECT_FALSE(printerChosen(printers));
    EXPECT_EQ(printers.chosenLabel, "Impresora Predeterminada");
    EXPECT_EQ(channels->jobFiles.printerName(), "zebra");
    EXPECT_EQ(channels->controlFile.printerName(), "zebra");
}

TEST_F(PrinterSelectionTest, NoPrinterAtStartUpTellsTheOperator) {
    startUpPrinters(printers, *spooler, op);
    EXPECT_TRUE(printers.printers.empty());
    ASSERT_EQ(op.messages, std::vector<std::string>{"No existe ningun dispositivo para impresión"});
    EXPECT_EQ(op.kinds[0], MessageKind::Information);
    EXPECT_EQ(printers.mode, PlatformMode::WinNT);

    refreshPrinters(printers, *spooler);  // a refresh that finds none says nothing
    EXPECT_EQ(op.messages.size(), 1u);
}

TEST_F(PrinterSelectionTest, ChosenPrinterStateForTheStatusBar) {
    bed.addQueue("zebra");
    bed.addQueue("sato");
    bed.addQueue("datamax");
    bed.disable("sato", "Unable to connect to printer");
    bed.reject("datamax", "sin etiquetas");
    // findPrinter gives no value for an unknown queue, so the lambda returns "(none)" for it.
    auto describe = [&](const std::string& name) {
        std::optional<platform::PrinterInfo> printer = findPrinter(*spooler, name);
        return printer ? describePrinterState(*printer) : "(none)";
    };
    // A disabled queue reads as stopped with its reason, a rejecting one as not accepting jobs
    // with its reason.
    EXPECT_EQ(describe("zebra"), "Lista");
    EXPECT_EQ(describe("sato"), "Detenida: Unable to connect to printer");
    EXPECT_EQ(describe("datamax"), "No acepta trabajos: sin etiquetas");
    EXPECT_EQ(describe("gone"), "(none)");
}

TEST(PrinterStateTextTest, EachStateHasAShortText) {
    using platform::PrinterState;
    struct Case {
        PrinterState state;
        bool accepting;
        std::string message;
        std::string expected;
    };
    // The text joins state and accepting flag: a stopped queue that refuses jobs gets both parts,
    // an idle one only the refusal, and a server message follows after a colon.
    const Case cases[] = {
        {PrinterState::Idle, true, "", "Lista"},
        {PrinterState::Printing, true, "", "Imprimiendo"},
        {PrinterState::Printing, true, "Waiting for printer to become available.",
         "Imprimiendo: Waiting for printer to become available."},
        {PrinterState::Stopped, true, "", "Detenida"},
        {PrinterState::Stopped, false, "", "Detenida, no acepta trabajos"},
        {PrinterState::Idle, false, "", "No acepta trabajos"},
    };
    for (const Case& c : cases) {
        // Positional fields: name, state, accepting flag, a fourth flag left false, then the
        // message.
        platform::PrinterInfo printer{"p", c.state, c.accepting, false, c.message};
        EXPECT_EQ(describePrinterState(printer), c.expected);
    }
}

// Entries of the form "printer on port" come from an enumeration that lists printers per port;
// the print server here never writes them, so these cases set the list directly.
TEST(PlatformModeTest, PortEntriesAreCutBeforeTheFirstOnInWin95ModeOnly) {
    struct Case {
        PlatformMode mode;
        std::string entry;
        std::string label;
    };
    // In Win95 mode the label is the entry cut before its first " on ", so "Zebra on LPT1: on
    // COM2:" gives "Zebra"; without " on " the previous label stays, and the channels receive that
    // label too.
    const Case cases[] = {
        {PlatformMode::Win95, "Zebra on LPT1:", "Zebra"},
        {PlatformMode::Win95, "Zebra on LPT1: on COM2:", "Zebra"},
        {PlatformMode::Win95, "Datamax", "previous"},  // no " on ": the label stays
        {PlatformMode::WinNT, "Zebra on LPT1:", "Zebra on LPT1:"},
        {PlatformMode::WinNT, "Datamax", "Datamax"},
    };
    auto spooler = platform::makeCupsSpooler();  // the channels only keep names here
    for (const Case& c : cases) {
        PrinterSelection printers;
        RawChannels channels(*spooler);
        printers.mode = c.mode;
        // A filler entry sits at index 0 so that choosePrinter(..., 1) picks the case's entry.
        printers.printers = {"other", c.entry};
        printers.chosenLabel = "previous";
        choosePrinter(printers, channels, 1);
        EXPECT_EQ(printers.chosenLabel, c.label) << c.entry;
        EXPECT_EQ(channels.jobFiles.printerName(), c.label);
        EXPECT_EQ(channels.controlFile.printerName(), c.label);
        // selected takes the index even when the label did not change.
        EXPECT_EQ(printers.selected, 1u);
    }
}

// A spooler that lists printers per port, as an older workstation would.
class PortListingSpooler : public platform::Spooler {
  public:
    // Both names contain " on ", the mark that start-up reacts to below.
    std::vector<platform::PrinterInfo> printers() override {
        platform::PrinterInfo lpt;
        lpt.name = "Zebra on LPT1:";
        platform::PrinterInfo com;
        com.name = "Zebra on COM1:";
        return {lpt, com};
    }
    std::string defaultPrinterName() override { return ""; }
    // Never opens a printer; only listing is exercised with this spooler.
    std::unique_ptr<platform::PrinterConnection> openPrinter(const std::string&,
                                                             platform::SpoolerRefusal&) override {
        return nullptr;
    }
};

TEST(PlatformModeTest, PortEntriesAtStartUpSwitchToWin95AndEmptyTheList) {
    PortListingSpooler spooler;
    PrinterSelection printers;
    MessageLog op;
    // Port entries at start-up switch the mode to Win95 and leave the list empty; only a later
    // refresh fills it with both entries.
    startUpPrinters(printers, spooler, op);
    EXPECT_EQ(printers.mode, PlatformMode::Win95);
    EXPECT_TRUE(printers.printers.empty());
    refreshPrinters(printers, spooler);
    EXPECT_EQ(printers.printers.size(), 2u);

    setPlatformMode(printers, PlatformMode::Win95);  // the same mode: no change, list kept
    EXPECT_EQ(printers.printers.size(), 2u);
}

}  // namespace
}  // namespace zorvik
