#pragma once

#include <cstddef>

#include "jobs/summary_list.h"

namespace zorvik {

// The head of the summary list that a purchase-order print works through: up to `count` lines,
// each of which the print session drops once its file has gone out, so that the next file is
// always the first line.
class SummaryHead {
  public:
    SummaryHead(const SummaryList& summary, std::size_t count);

    // The entry to print next; nullptr once `count` files have gone or the list has run out.
    const SummaryEntry* next() const;
    // The files still to print, the one whose line is first included.
    std::size_t filesLeft() const;

  private:
    const SummaryList& summary_;
    std::size_t count_;
    std::size_t sizeAtStart_;
};

}  // namespace zorvik
