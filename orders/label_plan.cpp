#include "orders/label_plan.h"

namespace zorvik {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::size_t> fieldsOfCode(const std::vector<std::string>& fieldCodes,
                                      std::string_view code) {
    std::vector<std::size_t> fields;
    for (std::size_t field = 0; field < fieldCodes.size(); ++field) {
        if (fieldCodes[field] == code)
            fields.push_back(field);
    }
    return fields;
}

}  // namespace

LabelPlan::LabelPlan(const PreparedFile& file, const LabelOptions& options, PrintPass pass)
    : records_(file.records), options_(file.header, options, pass) {
    BodyLineRules rules = bodyLineRules(pass);
    std::string pending;  // the text since the last value
    auto addFixedLine = [&](std::string_view line) {
        pending.append(options_.finish(line)).append(kLineEnd);
    };
    for (const std::string& line : file.body) {
        std::vector<std::size_t> fields = fieldsOfCode(records_.fieldCodes, lineCode(line));
        switch (bodyLineKind(line, !fields.empty(), rules)) {
            case BodyLineKind::Rest:
                addFixedLine(afterLineCode(line));
                break;
            case BodyLineKind::Whole:
                addFixedLine(line);
                break;
            case BodyLineKind::FieldValues:
                for (std::size_t field : fields) {
                    FieldLineParts parts = fieldLineParts(afterLineCode(line));
                    std::size_t start = pending.size();
                    pending.append(parts.beforeValue);
                    steps_.push_back({std::move(pending), start, field, parts.quotationMarkAfter});
                    pending = kLineEnd;
                }
                break;
            case BodyLineKind::Nothing:
                break;
        }
    }
    tail_ = std::move(pending);
}

std::size_t LabelPlan::write(std::size_t record, std::string& text) {
    text.clear();
    records_.recordValues(record, values_);
    for (const Step& step : steps_) {
        std::size_t fieldLineStart = text.size() + step.fieldLineStart;
        text.append(step.head).append(values_[step.field]);
        if (step.quotationMarkAfter)
            text += '"';
        finishFieldLine(fieldLineStart, text);
    }
    text.append(tail_);
    // No line holds a line end of its own.
    std::size_t firstLineEnd = text.find(kLineEnd);
    return firstLineEnd == std::string::npos ? text.size() : firstLineEnd + kLineEnd.size();
}

void LabelPlan::finishFieldLine(std::size_t start, std::string& text) const {
    std::string_view line = std::string_view(text).substr(start);
    std::string_view finished = options_.finish(line);
    if (finished.data() != line.data()) {  // a line of the options, not of `text`
        text.resize(start);
        text.append(finished);
    }
}

}  // namespace zorvik
