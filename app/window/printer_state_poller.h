#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

#include "platform/spooler.h"

namespace zorvik::window {

// Asks the print server for one printer's state every few seconds, off the window's thread, so
// that a printer that stops or drops off the network shows before the operator prints to it,
// and a slow or unreachable server never freezes the window.
class PrinterStatePoller : public QObject {
    Q_OBJECT

  public:
    // Each reading asks a spooler of its own from `makeSpooler`, on a worker thread.
    PrinterStatePoller(platform::SpoolerFactory makeSpooler, int intervalMs,
                       QObject* parent = nullptr);
    ~PrinterStatePoller() override;

    // Starts watching `printerName` at once; an empty name stops the watch.
    void watch(const std::string& printerName);

  signals:
    // The state in the operator's words, for the status bar.
    void stateRead(const QString& text);

  private:
    void poll();
    void deliver();

    platform::SpoolerFactory makeSpooler_;
    QTimer timer_;
    QFutureWatcher<QString> reading_;
    std::string printerName_;
    std::string readingFor_;
};

}  // namespace zorvik::window
