#pragma once

#include <string>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// A job file made ready for label assembly, one label per record. Built afresh for every file,
// so nothing of an earlier file can remain.
struct PreparedFile {
    std::string labelType;  // the first character of line 1; empty when line 1 is
    Lines header;           // lines 1 to 3; line 2 holds the file's own quantity
    RecordTable records;
    Lines body;  // line 6 to the end, each line led by its two-character line code
};

// Prepares a job file's lines, taking them over. Throws as readRecordTable does.
PreparedFile prepareFile(Lines job);

}  // namespace zorvik
