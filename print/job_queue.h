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
        return job;
    }
    std::size_t filesLeft() const override { return jobs_.size(); }

  private:
    std::deque<LabelJob> jobs_;
};

}  // namespace zorvik
