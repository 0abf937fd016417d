#pragma once

#include <functional>
#include <string>
#include <vector>

#include "jobs/operator.h"

namespace zorvik::testing {

// An operator that answers at once and keeps a transcript of what it was told.
class RecordingOperator : public Operator {
  public:
    void showMessage(std::string_view text, MessageKind) override { messages.emplace_back(text); }
    void waitForLabelChange(std::string_view text) override {
        labelChanges.emplace_back(text);
        if (onLabelChange)
            onLabelChange();
    }
    void showStatus(std::string_view text) override {
        if (text.empty())
            return;
        statuses.emplace_back(text);
        if (onStatus)
            onStatus();
    }
    void stateChanged() override {
        ++redraws;
        if (onRedraw)
            onRedraw();
    }
    bool confirm(std::string_view question) override {
        questions.emplace_back(question);
        return confirmAnswer;
    }
    bool stopRequested() override { return stopAfterRedraws > 0 && redraws >= stopAfterRedraws; }
    bool stopAtOnceRequested() override { return stopAtOnce; }

    std::vector<std::string> messages;
    std::vector<std::string> labelChanges;
    std::vector<std::string> statuses;
    std::vector<std::string> questions;
    bool confirmAnswer = false;
    int redraws = 0;
    int stopAfterRedraws = 0;  // asks to stop once the state was redrawn that often; 0: never
    bool stopAtOnce = false;   // asks, while a job is being sent, to stop at once, dropping it
    std::function<void()> onStatus;
    std::function<void()> onRedraw;
    std::function<void()> onLabelChange;
};

}  // namespace zorvik::testing
