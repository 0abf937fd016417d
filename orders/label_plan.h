#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orders/data_file.h"
#include "orders/label_assembly.h"
#include "orders/label_options.h"

namespace zorvik {

// The labels of one prepared file, worked out once for the whole file: a body line that takes
// no field value yields the same line for every record, so it is read and finished (the options
// applied) when the plan is made; a line of a field code keeps its rest and the fields whose
// values it takes. The labels are the ones assembleLabel and applyLabelOptions make.
class LabelPlan {
  public:
    // `file` must outlive the plan.
    LabelPlan(const PreparedFile& file, const LabelOptions& options, PrintPass pass);

    // Replaces `text` by the finished label of record `record` (from 1), every line followed by
    // CR LF, in room made for it; returns where its second line starts (the text's size for a
    // label of one line).
    std::size_t write(std::size_t record, std::string& text);

  private:
    // The text of a label up to a field's value: the line end of the field line before it,
    // the finished lines that take no value, and the field line's text before the value.
    struct Step {
        std::string head;
        std::size_t fieldLineStart;  // where in `head` the field line starts
        std::size_t field;           // from 0
        bool quotationMarkAfter;
    };
    // Finishes the field line that starts at `start` and runs to the end of `text`.
    void finishFieldLine(std::size_t start, std::string& text) const;
    // The label of the values read, every field line finished on the way.
    void writeFinishingFieldLines(std::string& text);
    // The label of the values read, when the options can change no field line: its size is
    // known before it is written, so it is written in one piece of room. Returns where its
    // second line starts.
    std::size_t writeInPlace(std::string& text) const;

    // Lays out the text between the values for writeInPlace.
    void layOutFixedText();

    const RecordTable& records_;
    LineOptions options_;
    std::vector<Step> steps_;
    std::string tail_;  // after the last value: the end of its line and the lines that follow
    bool fieldLinesCanChange_ = false;  // some field line is short enough for the options

    // The text between the values, each piece with the quotation mark after the value before it,
    // one after the other in one buffer that ends in kCopyChunk spare bytes: every piece can be
    // copied kCopyChunk bytes at a time.
    struct FixedPiece {
        std::size_t offset;
        std::size_t size;
        std::size_t field;  // of the value after the piece, for the pieces before values
    };
    std::string fixedText_;
    std::vector<FixedPiece> beforeValues_;  // one per step
    FixedPiece afterValues_{};
    // Where the label's second line starts, leaving the values out (values hold no line end),
    // and how many values come before it; the label's size when it has one line.
    std::size_t secondLineInFixedText_ = 0;
    std::size_t valuesBeforeSecondLine_ = 0;
    std::size_t fixedSize_ = 0;  // what a label holds besides its values
    std::size_t lastSize_ = 0;   // the size of the label written last, finishing field lines
    std::vector<std::string_view> values_;
};

}  // namespace zorvik
