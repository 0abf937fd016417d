// The printer pane, "Imprimir" and the control-file print icon of the main window.
#include <algorithm>

#include "app/window/main_window.h"
#include "app/window/remembered_place.h"
#include "print/printer_selection.h"
#include "session/print_dispatch.h"

namespace zorvik::window {

TForm1::~TForm1() = default;

void TForm1::startUpPrinters() {
    if (!spooler_)
        return;
    channels_ = std::make_shared<RawChannels>(*spooler_);
    runHandler([this] { zorvik::startUpPrinters(state_.printers, *spooler_, operator_); });
    showServerProblem();
    choosePrinterByName(rememberedPrinter());
}

void TForm1::choosePrinterByName(const std::string& name) {
    const std::vector<std::string>& printers = state_.printers.printers;
    auto found = std::find(printers.begin(), printers.end(), name);
    if (name.empty() || found == printers.end())
        return;
    runHandler([&] {
        choosePrinter(state_.printers, *channels_,
                      static_cast<std::size_t>(found - printers.begin()));
    });
    showChosenPrinterState();
}

void TForm1::showServerProblem() {
    const std::string& problem = state_.printers.serverProblem;
    QString text = QString::fromUtf8(problem.empty() ? "" : "El servidor de impresión no responde");
    statusPanels[0]->setText(text.isEmpty() ? text : " " + text);
    statusPanels[0]->setToolTip(QString::fromStdString(problem));
}

void TForm1::Button4Click() {
    if (!spooler_)
        return;
    runHandler([this] { refreshPrinters(state_.printers, *spooler_); });
    printerStatePoller_.watch("");
    showServerProblem();
    if (std::string message = serverProblemMessage(state_.printers); !message.empty())
        operator_.showMessage(message, MessageKind::Information);
}

void TForm1::ListBox4Click() {
    int row = ListBox4->currentRow();
    if (row < 0 || !channels_)
        return;
    runHandler([&] { choosePrinter(state_.printers, *channels_, static_cast<std::size_t>(row)); });
    rememberPrinter(state_.printers.chosenLabel);
    showChosenPrinterState();
}

void TForm1::showChosenPrinterState() {
    if (!spooler_)
        return;
    printerStatePoller_.watch(printerChosen(state_.printers) ? state_.printers.chosenLabel : "");
}

void TForm1::printerStateRead(const QString& text) {
    if (busy_)
        return;  // a run writes its own notes there meanwhile
    statusPanels[0]->setText(" " + text);
    statusPanels[0]->setToolTip(text);
}

void TForm1::Button1Click() {
    if (busy_) {
        stopPrinting();
        return;
    }
    if (!channels_) {
        operator_.showMessage(kNothingToPrint, MessageKind::Information);
        return;
    }
    runLongHandler([this] { printSelectedFiles(state_, *channels_, operator_); });
    showChosenPrinterState();  // a run that stopped at the printer shows why right there
}

void TForm1::stopPrinting() {
    if (busy_)
        operator_.requestStop();
}

void TForm1::Button3Click() {
    if (!channels_)
        return;
    runLongHandler([this] { printControlFile(state_, *channels_, operator_); });
}

}  // namespace zorvik::window
