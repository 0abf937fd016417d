#include "orders/label_assembly.h"

#include <algorithm>
#include <array>

#include "jobs/line_commands.h"

namespace zorvik {

namespace {

constexpr std::size_t kCodeLength = 2;
constexpr std::string_view kRestOnlyCode = "00";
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
    std::string_view code = std::string_view(line).substr(0, kCodeLength);
    std::string rest = line.size() > kCodeLength ? line.substr(kCodeLength) : std::string();
    if (code == kRestOnlyCode) {
        label.push_back(rest);
        return;
    }
    if (fieldLines(code, rest, label))
        return;
    if (rules.fixedCodes && isFixedCode(code)) {
        label.push_back(rest);
        return;
    }
    if (line == kBlankLineMarker)
        return;
    if (!line.empty() || rules.keepsEmptyLines)
        label.push_back(line);
}

}  // namespace

std::string withFieldValue(const std::string& rest, std::string_view value) {
    std::string line;
    line.reserve(rest.size() + value.size());
    if (!rest.empty() && rest.back() == kQuotationMark) {
        line.append(rest, 0, rest.size() - 1).append(value) += kQuotationMark;
    } else {
        line.append(rest).append(value);
    }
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
    std::vector<std::string_view> values = records.recordValues(record);
    auto recordValues = [&](std::string_view code, const std::string& rest, Lines& label) {
        return addFieldLines(label, code, rest, records.fieldCodes, values);
    };
    return assembleLabel(body, recordValues, rules);
}

Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    PrintPass pass) {
    return assembleLabel(body, records, record,
                         {.fixedCodes = true, .keepsEmptyLines = pass == PrintPass::PurchaseOrder});
}

}  // namespace zorvik
