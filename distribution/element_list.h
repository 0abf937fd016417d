#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The element list's line for record `record` (from 1): "Elemeto ( " + record + " )   ===>   "
// followed by each of the record's values, in field order, each followed by three blanks.
std::string elementLine(const RecordTable& table, std::size_t record);

// The element list of the distribution view: one element line per record of the loaded file's
// table, or a few lines of its own (the style in style mode). The element lines are made when
// asked for, so that loading a file of thousands of records costs no more than its table, and a
// list that shows them makes only the lines it draws.
class ElementList {
  public:
    ElementList() = default;  // no lines
    // One element line per record of `records` (a copy that shares its values line).
    explicit ElementList(RecordTable records);
    explicit ElementList(Lines lines);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Line `index`, from 0; std::out_of_range past the last.
    std::string operator[](std::size_t index) const;
    std::string back() const { return (*this)[size() - 1]; }
    // Every line.
    Lines lines() const;
    void clear() { *this = ElementList(); }

    // Whether both hold the very same lines without making them: lines of their own that are
    // equal, or the element lines of one table.
    bool sameAs(const ElementList& other) const;
    bool operator==(const Lines& lines) const;

  private:
    std::optional<RecordTable> records_;
    Lines lines_;
};

}  // namespace zorvik
