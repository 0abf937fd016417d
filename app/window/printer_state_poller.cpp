#include "app/window/printer_state_poller.h"

#include <QtConcurrent/QtConcurrentRun>

#include "print/printer_selection.h"

namespace zorvik::window {

namespace {

// Runs on a worker thread with a spooler of its own: libcups keeps its state per thread.
QString readPrinterState(const platform::SpoolerFactory& makeSpooler,
                         const std::string& printerName) {
    std::unique_ptr<platform::Spooler> spooler = makeSpooler();
    std::optional<platform::PrinterInfo> printer = findPrinter(*spooler, printerName);
    if (spooler->serverProblem() != nullptr)
        return QString::fromUtf8("El servidor de impresión no responde");
    if (!printer)
        return QString::fromUtf8("No disponible");
    return QString::fromStdString(describePrinterState(*printer));
}

}  // namespace

PrinterStatePoller::PrinterStatePoller(platform::SpoolerFactory makeSpooler, int intervalMs,
                                       QObject* parent)
    : QObject(parent), makeSpooler_(std::move(makeSpooler)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &PrinterStatePoller::poll);
    connect(&reading_, &QFutureWatcher<QString>::finished, this, &PrinterStatePoller::deliver);
}

PrinterStatePoller::~PrinterStatePoller() {
    reading_.waitForFinished();
}

void PrinterStatePoller::watch(const std::string& printerName) {
    printerName_ = printerName;
    if (printerName_.empty()) {
        timer_.stop();
        return;
    }
    timer_.start();
    poll();
}

void PrinterStatePoller::poll() {
    if (reading_.isRunning() || printerName_.empty() || !makeSpooler_)
        return;
    readingFor_ = printerName_;
    reading_.setFuture(QtConcurrent::run(readPrinterState, makeSpooler_, readingFor_));
}

void PrinterStatePoller::deliver() {
    // A reading for a printer that is no longer watched says nothing about the chosen one.
    if (readingFor_ == printerName_)
        emit stateRead(reading_.result());
}

}  // namespace zorvik::window
