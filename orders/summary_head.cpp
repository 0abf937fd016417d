/*
 * Works out how far a purchase-order print has got from how much the shared summary list has
 * shrunk since the start.
 */
#include "orders/summary_head.h"

#include <algorithm>

namespace zorvik {

SummaryHead::SummaryHead(const SummaryList& summary, std::size_t count)
    : summary_(summary), count_(count), sizeAtStart_(summary.size()) {}

const SummaryEntry* SummaryHead::next() const {
    return filesLeft() > 0 ? &summary_.front() : nullptr;
}

std::size_t SummaryHead::filesLeft() const {
    // For example, with count 3, a list of 5 at the start and 4 now: 1 gone, 2 left.
    std::size_t gone = sizeAtStart_ - std::min(sizeAtStart_, summary_.size());
    return count_ > gone ? std::min(count_ - gone, summary_.size()) : 0;
}

}  // namespace zorvik
