#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/text_lines.h"

namespace zorvik {

// The items of a line of a data file: each comma starts the next item, empty items count, and
// nothing is quoted. An empty line is one empty item.
std::vector<std::string> splitAtCommas(const std::string& line);

// The field codes and the record values of one job file. The values stay in the one line that
// holds them, with the place where each record starts found as records are read, so that a file
// of many records costs little more than its size. Copies share the line.
class RecordTable {
  public:
    // No field codes and one record: a job file without data.
    RecordTable() = default;
    // The records of a values line: `fieldCodes.size()` values each, in field order. Values
    // that do not fill whole records throw the conversion error naming the quotient of values
    // by fields, as a decimal number ("'1.5' is not a valid integer value" for 3 values of 2
    // fields).
    RecordTable(std::vector<std::string> fieldCodes, std::string valuesLine);
    // The first `recordCount` records of values already split, none of which holds a comma.
    RecordTable(std::vector<std::string> fieldCodes, const std::vector<std::string>& values,
                std::size_t recordCount);

    std::vector<std::string> fieldCodes;  // in field order; set by the constructors
    std::size_t recordCount = 1;          // set by the constructors

    // The value of field `field` in record `record`, both counted from 1; std::out_of_range for a
    // field or record that the table does not have.
    std::string_view value(std::size_t field, std::size_t record) const;
    // The line that holds the values; empty for a table without field codes.
    std::string_view valuesLine() const {
        return valuesLine_ ? std::string_view(*valuesLine_) : std::string_view();
    }
    // The values of record `record` (from 1), one per field code in field order.
    std::vector<std::string_view> recordValues(std::size_t record) const;
    // The same into `values`, whose room is kept from one record to the next.
    void recordValues(std::size_t record, std::vector<std::string_view>& values) const;

  private:
    // Where the first value of `record` starts in the values line; std::out_of_range when the
    // table has no such record.
    std::size_t recordStart(std::size_t record) const;
    // Where the value that starts at `start` ends: at the next comma, or the end of the line.
    std::size_t valueEnd(std::size_t start) const;
    // Notes that `record` starts at `start`, having read up to it.
    void reached(std::size_t record, std::size_t start) const;

    std::shared_ptr<const std::string> valuesLine_;
    // Where records start, as far as they have been read. Records are mostly read in order, so
    // the record after the one read last is kept; for reading them in any order, so is the start
    // of every kCheckpointSpacing-th record (1, 65, 129, ...), which holds the table to an
    // eighth of a byte per record beside its line however short the records are.
    static constexpr std::size_t kCheckpointSpacing = 64;
    mutable std::vector<std::size_t> checkpoints_;
    mutable std::size_t nextRecord_ = 1;
    mutable std::size_t nextRecordStart_ = 0;
    mutable std::vector<std::size_t> commas_;  // room for the comma that valueEnd finds
};

// The table of a job file: for a data file the field codes of line 4 and the values of line 5,
// any number of them; any other job file has one record and no field codes. Throws as the
// constructor does; a file with fewer than 4 lines, or with field codes and no line 5, throws
// the list-index error.
RecordTable readRecordTable(const Lines& job);

// The same, taking line 5 over from `job` instead of copying it.
RecordTable takeRecordTable(Lines& job);

}  // namespace zorvik
