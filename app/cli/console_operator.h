#pragma once

#include "jobs/operator.h"

namespace zorvik::cli {

// The operator on a terminal: messages go to stderr as lines. A request to change the label
// stock waits for Enter when stdin is a terminal, unless the run was told to go on by itself. A
// stop signal (SIGINT, SIGTERM) asks the run to stop.
class ConsoleOperator : public Operator {
  public:
    explicit ConsoleOperator(bool assumeYes) : assumeYes_(assumeYes) {}

    void showMessage(std::string_view text, MessageKind kind) override;
    void waitForLabelChange(std::string_view text) override;
    void showStatus(std::string_view text) override;
    bool stopRequested() override;

  private:
    bool assumeYes_;
};

}  // namespace zorvik::cli
