#pragma once

#include <chrono>
#include <functional>
#include <vector>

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

    // Every job that the spooler took, in order.
    const std::vector<TakenJob>& takenJobs() const { return taken_; }

  private:
    bool assumeYes_;
    bool quiet_;
    bool force_;
    std::vector<TakenJob> taken_;
    std::function<void()> follow_;
    std::chrono::milliseconds followInterval_{0};
    std::chrono::steady_clock::time_point lastFollowed_{};
};

}  // namespace zorvik::cli
