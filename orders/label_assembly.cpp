/*
 * Turns a data file's body lines into label lines. bodyLineKind classifies each line. Field-coded
 * lines get each matching field's value put before any closing quotation mark. Code "00" and the
 * fixed codes drop the code. The FieldLines callback keeps assembly apart from the record table,
 * and the record overloads bind it to one record's values.
 */
#include "orders/label_assembly.h"

#include <algorithm>
#include <array>

#include "jobs/line_commands.h"

namespace zorvik {

namespace {

constexpr std::size_t kCodeLength = 2;
constexpr std::string_view kRestOnlyCode = "00";
// The fixed codes are "01" to "13" and "99". They are consulted only when rules.fixedCodes is set.
constexpr std::array<std::string_view, 14> kFixedCodes = {"01", "02", "03", "04", "05", "06", "07",
                                                          "08", "09", "10", "11", "12", "13", "99"};
constexpr char kQuotationMark = '"';

bool isFixedCode(std::string_view code) {
    return std::find(kFixedCodes.begin(), kFixedCodes.end(), code) != kFixedCodes.end();
}

// Adds one line per field code equal to `code`, with that field's value; returns whether any
// matched.
bool addFieldLines(Lines& label, std::string_view code, const std::string& rest,
                   const std::vector<std::string>& fieldCodes,
                   const std::vector<std::string_view>& values) {
    bool matched = false;
    // Each matching field adds its own line, in field order, so a code shared by two fields yields
    // two lines. `values` is indexed by field, so it needs an entry for every field code.
    for (std::size_t field = 0; field < fieldCodes.size(); ++field) {
        if (fieldCodes[field] != code)
            continue;
        label.push_back(withFieldValue(rest, values[field]));
        matched = true;
    }
    return matched;
}

void addBodyLine(Lines& label, const std::string& line, const FieldLines& fieldLines,
                 BodyLineRules rules) {
    std::string rest(afterLineCode(line));
    // The line is first read as if its code named a field. Code "00" still wins, returning Rest
    // before any field is tried.
    BodyLineKind kind = bodyLineKind(line, true, rules);
    if (kind == BodyLineKind::FieldValues) {
        if (fieldLines(lineCode(line), rest, label))
            return;
        // No field took the line, so it is read again without the field claim, letting the fixed
        // codes, "@" and whole lines apply. For example, "05abc" with no field "05" yields "abc".
        kind = bodyLineKind(line, false, rules);
    }
    if (kind == BodyLineKind::Rest)
        label.push_back(std::move(rest));
    if (kind == BodyLineKind::Whole)
        label.push_back(line);
}

}  // namespace

BodyLineRules bodyLineRules(PrintPass pass) {
    return {.fixedCodes = true, .keepsEmptyLines = pass == PrintPass::PurchaseOrder};
}

std::string_view lineCode(std::string_view line) {
    return line.substr(0, kCodeLength);
}

std::string_view afterLineCode(std::string_view line) {
    // The min keeps a line shorter than two characters from throwing: "5" gives an empty rest.
    return line.substr(std::min(line.size(), kCodeLength));
}

BodyLineKind bodyLineKind(std::string_view line, bool codeNamesAField, BodyLineRules rules) {
    std::string_view code = lineCode(line);
    if (code == kRestOnlyCode)
        return BodyLineKind::Rest;
    if (codeNamesAField)
        return BodyLineKind::FieldValues;
    if (rules.fixedCodes && isFixedCode(code))
        return BodyLineKind::Rest;
    // An empty line is dropped unless the rules keep empty lines, which happens only in the
    // purchase-order pass.
    if (line == kBlankLineMarker || (line.empty() && !rules.keepsEmptyLines))
        return BodyLineKind::Nothing;
    return BodyLineKind::Whole;
}

FieldLineParts fieldLineParts(std::string_view rest) {
    // Only one closing quotation mark is split off. For example, rest `A,"` with value `42` gives
    // `A,42"`.
    if (!rest.empty() && rest.back() == kQuotationMark)
        return {rest.substr(0, rest.size() - 1), true};
    return {rest, false};
}

std::string withFieldValue(const std::string& rest, std::string_view value) {
    FieldLineParts parts = fieldLineParts(rest);
    std::string line;
    // beforeValue plus the optional mark is exactly rest, so this reserves the final length.
    line.reserve(rest.size() + value.size());
    line.append(parts.beforeValue).append(value);
    if (parts.quotationMarkAfter)
        line += kQuotationMark;
    return line;
}

Lines assembleLabel(const Lines& body, const FieldLines& fieldLines, BodyLineRules rules) {
    Lines label;
    for (const std::string& line : body)
        addBodyLine(label, line, fieldLines, rules);
    return label;
}

Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    BodyLineRules rules) {
    // The lambda holds `values` by reference, so it is used only within this call.
    std::vector<std::string_view> values = records.recordValues(record);
    auto recordValues = [&](std::string_view code, const std::string& rest, Lines& label) {
        return addFieldLines(label, code, rest, records.fieldCodes, values);
    };
    return assembleLabel(body, recordValues, rules);
}

Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    PrintPass pass) {
    return assembleLabel(body, records, record, bodyLineRules(pass));
}

}  // namespace zorvik
