#pragma once

#include <deque>

#include "print/label_job.h"

namespace zorvik {

// A run whose jobs are all known before it starts, one file each.
class JobQueue : public LabelJobSource {
  public:
    void add(LabelJob job) { jobs_.push_back(std::move(job)); }

    std::optional<LabelJob> next() override {
        if (jobs_.empty())
            return std::nullopt;
        LabelJob job = std::move(jobs_.front());
        jobs_.pop_front();
        unsent_ = true;
        return job;
    }
    std::size_t filesLeft() const override { return jobs_.size() + (unsent_ ? 1 : 0); }
    void jobSent(const LabelJob&) override { unsent_ = false; }

  private:
    std::deque<LabelJob> jobs_;
    bool unsent_ = false;  // the job produced last has not been sent
};

}  // namespace zorvik
