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

// Adds one line per field code equal to `code`; returns whether any matched.
bool addFieldLines(Lines& label, std::string_view code, const std::string& rest,
                   const RecordTable& records, std::size_t record) {
    bool matched = false;
    for (std::size_t field = 1; field <= records.fieldCodes.size(); ++field) {
        if (records.fieldCodes[field - 1] != code)
            continue;
        label.push_back(withFieldValue(rest, records.value(field, record)));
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

std::string withFieldValue(const std::string& rest, const std::string& value) {
    if (!rest.empty() && rest.back() == kQuotationMark)
        return rest.substr(0, rest.size() - 1) + value + kQuotationMark;
    return rest + value;
}

Lines assembleLabel(const Lines& body, const FieldLines& fieldLines, BodyLineRules rules) {
    Lines label;
    for (const std::string& line : body)
        addBodyLine(label, line, fieldLines, rules);
    return label;
}

Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    BodyLineRules rules) {
    auto recordValues = [&](std::string_view code, const std::string& rest, Lines& label) {
        return addFieldLines(label, code, rest, records, record);
    };
    return assembleLabel(body, recordValues, rules);
}

Lines assembleLabel(const Lines& body, const RecordTable& records, std::size_t record,
                    PrintPass pass) {
    return assembleLabel(body, records, record,
                         {.fixedCodes = true, .keepsEmptyLines = pass == PrintPass::PurchaseOrder});
}

}  // namespace zorvik
