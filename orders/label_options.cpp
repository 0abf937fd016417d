#include "orders/label_options.h"

#include <iterator>

#include "jobs/line_commands.h"
#include "jobs/quantity_rules.h"

namespace zorvik {

namespace {

// The quantity rule works on a whole job file; the label stands in for its printer data,
// behind the file's own header lines.
void applyQuantity(Lines& label, const Lines& header, const LabelOptions& options) {
    Lines job = header;
    job.insert(job.end(), std::make_move_iterator(label.begin()),
               std::make_move_iterator(label.end()));
    applyExactLineQuantityRule(job, options.language, options.quantityText);
    label.assign(std::make_move_iterator(job.begin() + header.size()),
                 std::make_move_iterator(job.end()));
}

bool keepsBlankLineMarker(const LabelOptions& options, PrintPass pass) {
    return pass == PrintPass::SelectedFiles && options.language == PrinterLanguage::Monarch;
}

}  // namespace

void applyLabelOptions(Lines& label, const Lines& header, const LabelOptions& options,
                       PrintPass pass) {
    if (options.printOnly)
        applyQuantity(label, header, options);
    if (options.changeSensor)
        swapExactSensorLines(label);
    if (!keepsBlankLineMarker(options, pass))
        applyBlankLineMarker(label);
}

Lines buildLabel(const PreparedFile& file, std::size_t record, const LabelOptions& options,
                 PrintPass pass) {
    Lines label = assembleLabel(file.body, file.records, record, pass);
    applyLabelOptions(label, file.header, options, pass);
    return label;
}

}  // namespace zorvik
