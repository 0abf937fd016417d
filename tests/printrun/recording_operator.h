#pragma once

#include <string>
#include <vector>

#include "jobs/operator.h"

namespace zorvik::testing {

// An operator that answers at once and keeps a transcript of what it was told.
class RecordingOperator : public Operator {
  public:
    void showMessage(std::string_view text, MessageKind) override { messages.emplace_back(text); }
    void waitForLabelChange(std::string_view text) override { labelChanges.emplace_back(text); }
    void showStatus(std::string_view text) override {
        if (!text.empty())
            statuses.emplace_back(text);
    }
    void stateChanged() override { ++redraws; }

    std::vector<std::string> messages;
    std::vector<std::string> labelChanges;
    std::vector<std::string> statuses;
    int redraws = 0;
};

}  // namespace zorvik::testing
