/*
 * Lists the print server's printers with the default one marked, shows the chosen printer's label
 * and an "Actualizar..." link, and reports the operator's picks as signals. showPrinters redraws
 * everything from a PrinterSelection while the pane's signals are blocked, so displaying the
 * current choice never emits printerChosen. setBusy locks the list and the link. A mouse move over
 * the link sets its hover colour, and a move over the list's viewport sets it back to rest.
 */
#include "app/window/printer_pane.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"

namespace zorvik::window {

namespace {

QIcon defaultPrinterMark() {
    // The icon is built on the first call and then shared by every marked item.
    static const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    return mark;
}

}  // namespace

PrinterPane::PrinterPane(QWidget* parent)
    : QFrame(parent),
      printerList_(named(new QListWidget(this), "printerList")),
      chosenPrinterLabel_(named(new QLabel(kDefaultPrinterLabel, this), "chosenPrinterLabel")),
      refreshPrintersLink_(named(new LinkLabel("Actualizar...", this), "refreshPrintersLink")) {
    framePane(this);
    printerList_->setMouseTracking(true);
    // The list receives mouse events on its viewport. Tracking must be on there for moves without
    // a button to reach eventFilter.
    printerList_->viewport()->setMouseTracking(true);
    printerList_->viewport()->installEventFilter(this);
    chosenPrinterLabel_->setStyleSheet("color: rgb(0, 0, 128); font-weight: bold;");
    chosenPrinterLabel_->setWordWrap(true);
    refreshPrintersLink_->setToolTip("Actualizar las Impresoras Disponibles");

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(boldCaption("Seleccionada:", this));
    chosen->addWidget(chosenPrinterLabel_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(printerList_, 1);
    layout->addLayout(chosen);
    layout->addWidget(refreshPrintersLink_, 0, Qt::AlignRight);

    // currentRow is -1 when no row is current.
    auto chooseCurrent = [this] { emit printerChosen(printerList_->currentRow()); };
    connect(printerList_, &QListWidget::itemClicked, this, chooseCurrent);
    // The keyboard (arrows, Home, End) chooses a printer as the mouse does.
    connect(printerList_, &QListWidget::currentRowChanged, this, chooseCurrent);
    connect(refreshPrintersLink_, &LinkLabel::clicked, this, &PrinterPane::refreshRequested);
    connect(refreshPrintersLink_, &LinkLabel::mouseMoved, this,
            [this] { refreshPrintersLink_->setTextColour(LinkLabel::kHoverColour); });
}

void PrinterPane::showPrinters(const PrinterSelection& printers) {
    // Blocking the pane stops its own printerChosen, not the list's signals. So the
    // currentRowChanged fired by setCurrentRow below still runs chooseCurrent, but its emit goes
    // nowhere.
    QSignalBlocker quiet(this);  // showing the choice is no new choice
    QStringList names;
    for (const std::string& name : printers.printers)
        names << QString::fromStdString(name);
    showItems(printerList_, names);
    // The server's default destination carries a mark beside its name.
    for (int i = 0; i < printerList_->count(); ++i) {
        QListWidgetItem* item = printerList_->item(i);
        // The default printer is found by exact name match, so a name spelled differently by the
        // server gets no mark.
        bool isDefault = item->text().toStdString() == printers.defaultPrinter;
        item->setIcon(isDefault ? defaultPrinterMark() : QIcon());
        item->setToolTip(isDefault ? QString::fromUtf8("Impresora predeterminada del servidor")
                                   : QString());
    }
    // With no selection the row is -1, which leaves no current row. clearSelection then removes
    // any highlight kept from before.
    int row = printers.selected ? static_cast<int>(*printers.selected) : -1;
    if (printerList_->currentRow() != row)
        printerList_->setCurrentRow(row);
    if (row < 0)
        printerList_->clearSelection();
    chosenPrinterLabel_->setText(QString::fromStdString(printers.chosenLabel));
}

void PrinterPane::setBusy(bool busy) {
    printerList_->setEnabled(!busy);
    refreshPrintersLink_->setEnabled(!busy);
}

void PrinterPane::restLink() {
    refreshPrintersLink_->setTextColour(LinkLabel::kRestColour);
}

bool PrinterPane::eventFilter(QObject* watched, QEvent* event) {
    // The base result is returned, so the viewport still handles the move.
    if (event->type() == QEvent::MouseMove)
        restLink();
    return QFrame::eventFilter(watched, event);
}

}  // namespace zorvik::window
