#pragma once

#include <chrono>
#include <functional>

#include "jobs/operator.h"

namespace zorvik::cli {

// The operator on a terminal: messages go to stderr as lines; each job that the spooler took is
// one line on stdout, FILE<TAB>JOB-ID<TAB>TITLE, unless quiet. A request to change the label
// stock waits for Enter when stdin is a terminal, unless the run was told to go on by itself. A
// stop signal (SIGINT, SIGTERM) asks the run to stop.
class ConsoleOperator : public Operator {
  public:
    explicit ConsoleOperator(bool assumeYes, bool quiet = true, bool force = false)
        : assumeYes_(assumeYes), quiet_(quiet), force_(force) {}

    void showMessage(std::string_view text, MessageKind kind) override;
    void waitForLabelChange(std::string_view text) override;
    void showStatus(std::string_view text) override;
    bool stopRequested() override;
    bool stopAtOnceRequested() override;
    void jobTaken(const TakenJob& job) override;
    // Says the question on stderr; Yes only with --force.
    bool confirm(std::string_view question) override;
    // Calls `follow` as the run goes on (after each job and during its waits), at most once every
    // `interval`.
    void followRun(std::function<void()> follow, std::chrono::milliseconds interval);
    void stateChanged() override;

    // Hands every job that the spooler takes from now on to `taken`; nothing keeps them otherwise,
    // so that a run of any length holds no more than the jobs that someone follows.
    void onJobTaken(std::function<void(const TakenJob&)> taken) { taken_ = std::move(taken); }

  private:
    bool assumeYes_;
    bool quiet_;
    bool force_;
    std::function<void(const TakenJob&)> taken_ = [](const TakenJob&) {};
    std::function<void()> follow_;
    std::chrono::milliseconds followInterval_{0};
    std::chrono::steady_clock::time_point lastFollowed_{};
};

}  // namespace zorvik::cli
