#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jobs/text_lines.h"

namespace zorvik {

// The items of a line of a data file: each comma starts the next item, empty items count, and
// nothing is quoted. An empty line is one empty item.
std::vector<std::string> splitAtCommas(const std::string& line);

// The field codes and the record values of one job file.
struct RecordTable {
    std::vector<std::string> fieldCodes;  // in field order
    std::vector<std::string> values;      // record after record, fieldCodes.size() per record
    std::size_t recordCount = 1;

    // The value of field `field` in record `record`, both counted from 1.
    const std::string& value(std::size_t field, std::size_t record) const;
};

// The table of a job file: for a data file the field codes of line 4 and the values of line 5,
// any number of them; any other job file has one record and no field codes. Values that do not
// fill whole records throw the conversion error naming the quotient of values by fields, as a
// decimal number ("'1.5' is not a valid integer value" for 3 values of 2 fields). A file with
// fewer than 4 lines, or with field codes and no line 5, throws the list-index error.
RecordTable readRecordTable(const Lines& job);

}  // namespace zorvik
