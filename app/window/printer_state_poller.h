#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

namespace zorvik::window {

// Asks the print server for one printer's state every few seconds, off the window's thread, so
// that a printer that stops or drops off the network shows before the operator prints to it,
// and a slow or unreachable server never freezes the window.
class PrinterStatePoller : public QObject {
    Q_OBJECT

  public:
    explicit PrinterStatePoller(int intervalMs, QObject* parent = nullptr);
    ~PrinterStatePoller() override;

    // Starts watching `printerName` at once; an empty name stops the watch.
    void watch(const std::string& printerName);

  signals:
    // The state in the operator's words, for the status bar.
    void stateRead(const QString& text);

  private:
    void poll();
    void deliver();

    QTimer timer_;
    QFutureWatcher<QString> reading_;
    std::string printerName_;
    std::string readingFor_;
};

}  // namespace zorvik::window
