#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The two passes that print data files: the chosen purchase-order group, then the files still
// selected in the job-file list.
enum class PrintPass { PurchaseOrder, SelectedFiles };

// How a body line that takes no field value becomes label lines.
struct BodyLineRules {
    bool fixedCodes = true;       // a line coded "01" to "13" or "99" yields what follows the code
    bool keepsEmptyLines = true;  // an empty body line yields an empty label line
};

// Adds to `label` the lines that a body line takes from the fields, given its line code (its
// first two characters) and the rest of the line; returns whether any field took the line.
using FieldLines =
    std::function<bool(std::string_view code, const std::string& rest, Lines& label)>;

// The rules of the data-file passes: the fixed codes in both, empty lines only in the
// purchase-order pass.
BodyLineRules bodyLineRules(PrintPass pass);

// The line code of a body line: its first two characters, the whole line when shorter.
std::string_view lineCode(std::string_view line);
// What follows the line code.
std::string_view afterLineCode(std::string_view line);

// What a body line yields.
enum class BodyLineKind {
    Rest,         // what follows its code
    FieldValues,  // what follows its code with a field's value, once for each field of the code
    Whole,        // the whole line, code included
    Nothing,
};

// How a body line is read, in this order: code "00" yields the rest; a code that names a field
// (`codeNamesAField`) takes the field values; with the fixed codes, "01" to "13" and "99" yield
// the rest; the line "@" yields nothing; any other line yields itself, an empty one only when
// the rules keep empty lines.
BodyLineKind bodyLineKind(std::string_view line, bool codeNamesAField, BodyLineRules rules);

// A field line around its value: `rest` followed by the value, or, when rest ends in a quotation
// mark, the value put in front of that mark.
struct FieldLineParts {
    std::string_view beforeValue;
    bool quotationMarkAfter = false;
};
FieldLineParts fieldLineParts(std::string_view rest);
std::string withFieldValue(const std::string& rest, std::string_view value);

// The label built line by line from the body. For each line, code = its first two characters
// and rest = what follows them:
// - code "00": rest;
// - else the lines that `fieldLines` adds, when it takes the line;
// - else, with the fixed codes, code "01" to "13" or "99": rest;
// - else the line "@": nothing;
// - else the whole line; an empty line only when the rules keep empty lines.
Lines assembleLabel(const Lines& body, const FieldLines& fieldLines, BodyLineRules rules);

// The label of record `record` (from 1): every field code equal to a line's code adds, in field
// order, rest with the field's value.
Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    BodyLineRules rules);

// The same with the rules of a data-file pass: the fixed codes in both, empty lines only in the
// purchase-order pass.
Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    PrintPass pass);

}  // namespace zorvik
