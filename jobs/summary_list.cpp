/*
 * Keeps summary entries in case-insensitive order of their lines, either by inserting each in
 * place or by appending and then sorting, and finds where each run of one label type ends.
 */
#include "jobs/summary_list.h"

#include <algorithm>

#include "jobs/job_folder.h"

namespace zorvik {

namespace {

bool lineOrder(const SummaryEntry& a, const SummaryEntry& b) {
    return lessIgnoringCase(a.line, b.line);
}

}  // namespace

std::string labelTypeOf(const SummaryEntry& entry) {
    return entry.line.substr(0, 1);
}

void SummaryList::insert(SummaryEntry entry) {
    // upper_bound puts a new entry after any lines that are equal to it ignoring case, so equal
    // lines keep the order they were added in, as stable_sort keeps it in sort().
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, lineOrder);
    entries_.insert(place, std::move(entry));
}

void SummaryList::sort() {
    std::stable_sort(entries_.begin(), entries_.end(), lineOrder);
}

void SummaryList::removeFile(const std::string& fileName) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const SummaryEntry& entry) {
        return entry.fileName == fileName;
    });
    if (found != entries_.end())
        entries_.erase(found);
}

bool SummaryList::endsLabelRun(std::size_t index) const {
    if (index + 1 >= entries_.size())
        return true;
    const SummaryEntry& entry = entries_[index];
    const SummaryEntry& next = entries_[index + 1];
    // An empty line on either side ends a run. For example, lines "A1", "A2", "B1" give false,
    // true, true.
    return entry.line.empty() || next.line.empty() || labelTypeOf(entry) != labelTypeOf(next);
}

}  // namespace zorvik
