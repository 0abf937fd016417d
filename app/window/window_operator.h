#pragma once

#include <QWidget>
#include <functional>

#include "jobs/operator.h"

namespace zorvik::window {

// The operator as the main window meets them: modal message boxes with one OK button, and a
// redraw of the window whenever a long handler has changed the state.
class WindowOperator : public Operator {
  public:
    WindowOperator(QWidget& window, std::function<void()> mirrorState,
                   std::function<void(const QString&)> showStatusText);

    void showMessage(std::string_view text, MessageKind kind) override;
    void stateChanged() override;
    void showStatus(std::string_view text) override;

    // An error that stopped a handler, with the run time's message.
    void showRunTimeError(std::string_view text);

  private:
    QWidget& window_;
    std::function<void()> mirrorState_;
    std::function<void(const QString&)> showStatusText_;
};

}  // namespace zorvik::window
