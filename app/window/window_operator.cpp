/*
 * Lets a run report to, and ask, the operator through the main window. Every message, question,
 * status, state change and taken job is handed to onThreadOf with the window. stateChanged first
 * waits while holdRun holds the run. stopRequested_ is atomic because requestStop and the run can
 * be on different threads.
 */
#include "app/window/window_operator.h"

#include <QThread>

#include <QCoreApplication>
#include <QMessageBox>

#include "app/window/off_window_thread.h"

namespace zorvik::window {

namespace {

// The OK-only box is modal and owned by the window; exec returns when it is closed.
void showBox(QWidget& parent, QMessageBox::Icon icon, std::string_view text) {
    QMessageBox box(icon, QCoreApplication::applicationName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, &parent);
    box.exec();
}

}  // namespace

WindowOperator::WindowOperator(QWidget& window, std::function<void()> mirrorState,
                               std::function<void(const QString&)> showStatusText,
                               std::function<void(const QString&)> showRunResult)
    : window_(window),
      mirrorState_(std::move(mirrorState)),
      showStatusText_(std::move(showStatusText)),
      showRunResult_(std::move(showRunResult)) {}

void WindowOperator::runEnded(std::size_t filesSent, std::size_t filesLeft) {
    // filesSent 3 and filesLeft 2 show " Impresión: 3 archivo(s) enviado(s), 2 sin enviar"; with
    // filesLeft 0 the second part is left out.
    onThreadOf(window_, [&] { showRunEnd(filesSent, filesLeft); });
}

void WindowOperator::showRunEnd(std::size_t filesSent, std::size_t filesLeft) {
    QString text = QString::fromUtf8("Impresión: %1 archivo(s) enviado(s)").arg(filesSent);
    if (filesLeft > 0)
        text += QString::fromUtf8(", %1 sin enviar").arg(filesLeft);
    showRunResult_(" " + text);
}

void WindowOperator::showMessage(std::string_view text, MessageKind kind) {
    onThreadOf(window_, [&] {
        showBox(window_,
                kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                text);
    });
}

void WindowOperator::showError(std::string_view text) {
    onThreadOf(window_, [&] { showBox(window_, QMessageBox::Critical, text); });
}

bool WindowOperator::askYesNo(std::string_view text) {
    bool yes = false;
    // yes stays false unless the lambda set it.
    onThreadOf(window_, [&] { yes = askOnWindowThread(text); });
    return yes;
}

bool WindowOperator::askOnWindowThread(std::string_view text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    // No is the default, so pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void WindowOperator::stateChanged() {
    // Off the window's thread, the run waits here while held_ is true; holdRun's notify_all wakes
    // it to check again.
    if (QThread::currentThread() != window_.thread()) {
        // The window handles its events on its own thread meanwhile.
        std::unique_lock<std::mutex> lock(holdMutex_);
        holdReleased_.wait(lock, [this] { return !held_; });
        // The lock is released before mirroring, so a holdRun made on the window's thread is not
        // kept waiting on holdMutex_.
        lock.unlock();
        onThreadOf(window_, mirrorState_);
        return;
    }
    mirrorState_();
    // On the window's thread, this runs inside a long handler; processEvents lets the redraw from
    // mirrorState_ be painted before the handler continues.
    QCoreApplication::processEvents();
}

void WindowOperator::holdRun(bool held) {
    std::lock_guard<std::mutex> lock(holdMutex_);
    held_ = held;
    // Wakes every waiting run. Each one rechecks held_, so setting it to true lets none of them
    // through.
    holdReleased_.notify_all();
}

void WindowOperator::changeState(const std::function<void()>& change) {
    onThreadOf(window_, change);
}

void WindowOperator::showStatus(std::string_view text) {
    onThreadOf(window_, [&] {
        // The leading space matches the one that showRunEnd puts before its text.
        showStatusText_(" " + QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
}

void WindowOperator::jobTaken(const TakenJob& job) {
    onThreadOf(window_, [&] { jobTaken_(job); });
}

}  // namespace zorvik::window
