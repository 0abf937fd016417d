#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace zorvik {

// One line of the summary list, with the real name of the file that it stands for: the line
// itself may not give the name back whole.
struct SummaryEntry {
    std::string line;
    std::string fileName;
};

// The label type of a summary line: its first character, which names the label stock ("" for an
// empty line).
std::string labelTypeOf(const SummaryEntry& entry);

// The summary list: entries kept in ascending order of their lines, ignoring case.
class SummaryList {
  public:
    // Adds an entry in its place.
    void insert(SummaryEntry entry);
    // Adds an entry at the end; call sort() before the list is read again.
    void append(SummaryEntry entry) { entries_.push_back(std::move(entry)); }
    void sort();

    void clear() { entries_.clear(); }
    // Removes the first entry of that file, if the list holds one.
    void removeFile(const std::string& fileName);
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const SummaryEntry& operator[](std::size_t i) const { return entries_[i]; }
    const SummaryEntry& front() const { return entries_.front(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Red marks the last line of each run of one label type (the first character), where the
    // label stock changes; every other line is green.
    bool endsLabelRun(std::size_t index) const;

  private:
    std::deque<SummaryEntry> entries_;
};

}  // namespace zorvik
