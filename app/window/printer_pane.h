#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "app/window/link_label.h"
#include "print/printer_selection.h"

namespace zorvik::window {

// The printers of the print server (the default one marked), the one chosen and "Actualizar...".
class PrinterPane : public QFrame {
    Q_OBJECT
  public:
    explicit PrinterPane(QWidget* parent = nullptr);

    void showPrinters(const PrinterSelection& printers);
    void setBusy(bool busy);
    // "Actualizar..." back in its resting colour once the mouse has left it.
    void restLink();

  signals:
    // A printer chosen with the mouse or the keyboard.
    void printerChosen(int row);
    void refreshRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QListWidget* printerList_;
    QLabel* chosenPrinterLabel_;
    LinkLabel* refreshPrintersLink_;
};

}  // namespace zorvik::window
