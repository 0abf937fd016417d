#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "jobs/taken_job.h"

namespace zorvik {

enum class MessageKind { Plain, Information };

// The person at the workstation, as the handlers see them. The window answers with message
// boxes and redraws; the command line and the tests answer with text and a transcript. Texts
// are UTF-8.
class Operator {
  public:
    virtual ~Operator() = default;

    // A modal message with one OK button; returns when the operator has read it.
    virtual void showMessage(std::string_view text, MessageKind kind) = 0;

    // An error that stopped a handler; the work done before it stays done.
    virtual void showError(std::string_view text) { showMessage(text, MessageKind::Information); }

    // Asks the operator to change the label stock before the run goes on; returns when they
    // have done so (or asked to stop).
    virtual void waitForLabelChange(std::string_view text) {
        showMessage(text, MessageKind::Plain);
    }

    // The state changed in the middle of a long handler: show it and handle pending events.
    virtual void stateChanged() {}

    // Makes a change to the state that the operator is shown, where the operator's view of it
    // may safely change (a window changes it on its own thread).
    virtual void changeState(const std::function<void()>& change) { change(); }

    // A passing note about what a long handler is waiting for; empty when the wait is over.
    virtual void showStatus(std::string_view text) { (void)text; }

    // The spooler took a job.
    virtual void jobTaken(const TakenJob& job) { (void)job; }

    // A print run ended (to its end, stopped, refused or on an error): how many files were sent
    // and how many are left.
    virtual void runEnded(std::size_t filesSent, std::size_t filesLeft) {
        (void)filesSent;
        (void)filesLeft;
    }

    // A question with Yes and No; true for Yes. Without an operator to ask, No.
    virtual bool confirm(std::string_view question) {
        (void)question;
        return false;
    }

    // Whether the operator asked to stop the running print run.
    virtual bool stopRequested() { return false; }
    // Whether the operator asked to stop at once: the job being sent is cancelled.
    virtual bool stopAtOnceRequested() { return false; }
};

}  // namespace zorvik
