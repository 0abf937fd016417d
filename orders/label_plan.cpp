/*
 * Compiles a prepared file's body and options once into a plan that writes any record's label. The
 * constructor classifies body lines and cuts the text into Steps, each holding the fixed text
 * before one field value. layOutFixedText packs these into one padded buffer. write() loads the
 * record's values, then either copies pieces and values in 16-byte chunks or, when an option could
 * change a field line, appends text and finishes each field line. It returns where the label's
 * second line starts.
 */
#include "orders/label_plan.h"

#include <cstring>

namespace zorvik {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Labels are written in chunks of this many bytes, copied by a few instructions each.
constexpr std::size_t kCopyChunk = 16;

std::vector<std::size_t> fieldsOfCode(const std::vector<std::string>& fieldCodes,
                                      std::string_view code) {
    // The indexes of the fields with this code, in field order. The vector is empty when the code
    // names no field.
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
        // Lines without values are the same for every record, so the options are applied to them
        // once, here.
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
                    // Each value closes a Step: its head is the pending text plus the field line
                    // up to the value, and start marks where that field line begins in head. The
                    // next text then opens with the line end that ends this field line.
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
    for (const Step& step : steps_) {
        std::size_t fieldLineSize =
            step.head.size() - step.fieldLineStart + step.quotationMarkAfter;
        fieldLinesCanChange_ = fieldLinesCanChange_ || options_.canChange(fieldLineSize);
    }
    layOutFixedText();
}

void LabelPlan::layOutFixedText() {
    bool quotationMark = false;  // after the value before the piece
    auto addPiece = [&](const std::string& text, std::size_t field) {
        // A closing quotation mark belongs after the previous value, so it opens the next piece
        // and is counted in that piece's size.
        FixedPiece piece = {fixedText_.size(), text.size() + quotationMark, field};
        if (quotationMark)
            fixedText_ += '"';
        fixedText_ += text;
        return piece;
    };
    for (const Step& step : steps_) {
        beforeValues_.push_back(addPiece(step.head, step.field));
        quotationMark = step.quotationMarkAfter;
    }
    // The field of the tail piece is never read.
    afterValues_ = addPiece(tail_, 0);
    fixedSize_ = fixedText_.size();
    // A line end never spans a value, so the first one found in the fixed text is the label's.
    std::size_t firstLineEnd = fixedText_.find(kLineEnd);
    secondLineInFixedText_ =
        firstLineEnd == std::string::npos ? fixedSize_ : firstLineEnd + kLineEnd.size();
    // The values that stand before that line end: all of them in a label of one line.
    while (valuesBeforeSecondLine_ < beforeValues_.size()) {
        const FixedPiece& piece = beforeValues_[valuesBeforeSecondLine_];
        // A value follows its piece, so it stands before the first line end when its piece ends at
        // or before that line end.
        if (firstLineEnd != std::string::npos && piece.offset + piece.size > firstLineEnd)
            break;
        ++valuesBeforeSecondLine_;
    }
    // The padding lets a chunk copy of the last piece read past its end without leaving
    // fixedText_. fixedSize_ excludes it.
    fixedText_.append(kCopyChunk, '\0');
}

std::size_t LabelPlan::write(std::size_t record, std::string& text) {
    records_.recordValues(record, values_);
    if (!fieldLinesCanChange_)
        return writeInPlace(text);
    // Finishing may change line lengths, so the second line's start is searched for rather than
    // computed.
    writeFinishingFieldLines(text);
    // No line holds a line end of its own.
    std::size_t firstLineEnd = text.find(kLineEnd);
    return firstLineEnd == std::string::npos ? text.size() : firstLineEnd + kLineEnd.size();
}

void LabelPlan::writeFinishingFieldLines(std::string& text) {
    text.clear();
    text.reserve(lastSize_);  // labels of one file are much alike
    for (const Step& step : steps_) {
        // The field line's start is the head's offset moved by what text already holds. Only that
        // line, running to the end of text, is finished.
        std::size_t fieldLineStart = text.size() + step.fieldLineStart;
        text.append(step.head).append(values_[step.field]);
        if (step.quotationMarkAfter)
            text += '"';
        finishFieldLine(fieldLineStart, text);
    }
    text.append(tail_);
    lastSize_ = text.size();
}

std::size_t LabelPlan::writeInPlace(std::string& text) const {
    std::size_t size = fixedSize_;
    std::size_t secondLine = secondLineInFixedText_;
    for (std::size_t i = 0; i < beforeValues_.size(); ++i) {
        std::size_t valueSize = values_[beforeValues_[i].field].size();
        // Both totals are exact. For example, fixed size 20 with the second line at 5, and one
        // 3-byte value before it, gives a 23-byte label whose second line starts at 8.
        size += valueSize;
        if (i < valuesBeforeSecondLine_)
            secondLine += valueSize;
    }
    // Room for the last piece's whole chunk.
    text.resize(size + kCopyChunk);
    char* out = text.data();
    const char* fixed = fixedText_.data();
    const char* valuesEnd = records_.valuesLine().data() + records_.valuesLine().size();
    auto putFixed = [&](const FixedPiece& piece) {
        // Whole chunks overshoot piece.size, but out moves only by piece.size, so the next copy
        // overwrites the surplus.
        for (std::size_t done = 0; done < piece.size; done += kCopyChunk)
            std::memcpy(out + done, fixed + piece.offset + done, kCopyChunk);
        out += piece.size;
    };
    for (const FixedPiece& piece : beforeValues_) {
        putFixed(piece);
        std::string_view value = values_[piece.field];
        // Values are short: one chunk where the line has one to read.
        if (value.size() <= kCopyChunk &&
            static_cast<std::size_t>(valuesEnd - value.data()) >= kCopyChunk) {
            std::memcpy(out, value.data(), kCopyChunk);
        } else {
            std::memcpy(out, value.data(), value.size());
        }
        out += value.size();
    }
    putFixed(afterValues_);
    // This drops the bytes the chunk copies wrote past the label's end.
    text.resize(size);
    return secondLine;
}

void LabelPlan::finishFieldLine(std::size_t start, std::string& text) const {
    std::string_view line = std::string_view(text).substr(start);
    std::string_view finished = options_.finish(line);
    if (finished.data() != line.data()) {  // a line of the options, not of `text`
        // The changed line replaces the tail of text from its start.
        text.resize(start);
        text.append(finished);
    }
}

}  // namespace zorvik
