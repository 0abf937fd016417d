/*
 * Applies the print options to label lines. LineOptions works out from the header and options
 * which exact lines change and the longest line any rule can match, so longer lines pass by a size
 * check alone. applyLabelOptions runs this over an assembled label, while buildLabel lets
 * LabelPlan assemble and finish in one go and then splits its text.
 */
#include "orders/label_options.h"

#include <algorithm>

#include "jobs/line_commands.h"
#include "orders/label_plan.h"

namespace zorvik {

namespace {

bool keepsBlankLineMarker(const LabelOptions& options, PrintPass pass) {
    // The "@" marker survives only in the selected-files pass for a MONARCH printer.
    return pass == PrintPass::SelectedFiles && options.language == PrinterLanguage::Monarch;
}

}  // namespace

LineOptions::LineOptions(const Lines& header, const LabelOptions& options, PrintPass pass)
    : changeSensor_(options.changeSensor), blanksMarker_(!keepsBlankLineMarker(options, pass)) {
    // exactLineQuantityCommands may find no quantity command, leaving quantity_ empty.
    if (options.printOnly)
        quantity_ = exactLineQuantityCommands(header, options.language, options.quantityText);
    // longestChanged_ becomes the longest line any rule matches exactly; every rule compares whole
    // lines, so a longer line is never changed.
    if (quantity_)
        longestChanged_ = quantity_->oldCommand.size();
    if (changeSensor_)
        longestChanged_ = std::max(longestChanged_, kEdgeSensor.size());
    if (blanksMarker_)
        longestChanged_ = std::max(longestChanged_, kBlankLineMarker.size());
}

std::string_view LineOptions::finishShortLine(std::string_view line) const {
    // The rules run in sequence on the same view, so a line the quantity rule produced is then
    // checked by the sensor and marker rules.
    if (quantity_ && line == quantity_->oldCommand)
        line = quantity_->newCommand;
    if (changeSensor_) {
        if (std::optional<std::string_view> other = otherSensorCommand(line))
            line = *other;
    }
    if (blanksMarker_ && line == kBlankLineMarker)
        line = std::string_view();
    return line;
}

void applyLabelOptions(Lines& label, const Lines& header, const LabelOptions& options,
                       PrintPass pass) {
    LineOptions lineOptions(header, options, pass);
    for (std::string& line : label) {
        std::string_view finished = lineOptions.finish(line);
        // finish returns the same view for a line it leaves alone, so only changed lines are
        // copied back.
        if (finished.data() != line.data())
            line = finished;
    }
}

Lines buildLabel(const PreparedFile& file, std::size_t record, const LabelOptions& options,
                 PrintPass pass) {
    std::string label;
    LabelPlan(file, options, pass).write(record, label);
    // Each line of the plan's text ends in CR LF, so splitLines adds no empty line after the last
    // one.
    return splitLines(label);
}

}  // namespace zorvik
