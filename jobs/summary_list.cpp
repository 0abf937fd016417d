#include "jobs/summary_list.h"

#include <algorithm>

#include "jobs/job_folder.h"

namespace zorvik {

namespace {

bool lineOrder(const SummaryEntry& a, const SummaryEntry& b) {
    return lessIgnoringCase(a.line, b.line);
}

char labelTypeOf(const std::string& line) {
    return line.empty() ? '\0' : line[0];
}

}  // namespace

void SummaryList::insert(SummaryEntry entry) {
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, lineOrder);
    entries_.insert(place, std::move(entry));
}

void SummaryList::sort() {
    std::stable_sort(entries_.begin(), entries_.end(), lineOrder);
}

bool SummaryList::endsLabelRun(std::size_t index) const {
    if (index + 1 >= entries_.size())
        return true;
    const std::string& line = entries_[index].line;
    const std::string& next = entries_[index + 1].line;
    return line.empty() || next.empty() || labelTypeOf(line) != labelTypeOf(next);
}

}  // namespace zorvik
