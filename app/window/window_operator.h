#pragma once

#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "jobs/operator.h"

namespace zorvik::window {

// The operator as the main window meets them: modal message boxes with one OK button, and a
// redraw of the window whenever a long handler has changed the state. A run may call it from a
// thread of its own: what it shows, asks and changes is then done on the window's thread while
// the run waits, so that the window's state never changes under its feet.
class WindowOperator : public Operator {
  public:
    WindowOperator(QWidget& window, std::function<void()> mirrorState,
                   std::function<void(const QString&)> showStatusText,
                   std::function<void(const QString&)> showRunResult);

    void showMessage(std::string_view text, MessageKind kind) override;
    void stateChanged() override;
    void changeState(const std::function<void()>& change) override;
    void showStatus(std::string_view text) override;
    void showError(std::string_view text) override;
    bool stopRequested() override { return stopRequested_; }
    bool confirm(std::string_view question) override { return askYesNo(question); }
    void runEnded(std::size_t filesSent, std::size_t filesLeft) override;
    void jobTaken(const TakenJob& job) override;
    void onJobTaken(std::function<void(const TakenJob&)> jobTaken) {
        jobTaken_ = std::move(jobTaken);
    }

    // A question with Yes and No; true for Yes.
    bool askYesNo(std::string_view text);

    // While held, a run on a thread of its own waits before its next job (the window asks the
    // operator something of its own meanwhile).
    void holdRun(bool held);

    // "Detener", Esc or closing the window during a run; a new run starts afresh.
    void requestStop() { stopRequested_ = true; }
    void clearStop() { stopRequested_ = false; }

  private:
    bool askOnWindowThread(std::string_view text);
    void showRunEnd(std::size_t filesSent, std::size_t filesLeft);

    QWidget& window_;
    std::function<void()> mirrorState_;
    std::function<void(const QString&)> showStatusText_;
    std::function<void(const QString&)> showRunResult_;
    std::function<void(const TakenJob&)> jobTaken_ = [](const TakenJob&) {};
    std::atomic<bool> stopRequested_{false};
    std::mutex holdMutex_;
    std::condition_variable holdReleased_;
    bool held_ = false;
};

}  // namespace zorvik::window
