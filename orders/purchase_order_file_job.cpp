/*
 * Turns the lines of an ordinary purchase-order file into its one job, titled with its summary
 * line, after the option rules and the blank-line marker have rewritten the lines.
 */
#include "orders/purchase_order_file_job.h"

#include "jobs/line_commands.h"
#include "jobs/quantity_rules.h"
#include "print/output_lines.h"
#include "print/work_files.h"

namespace zorvik {

LabelJob purchaseOrderFileJob(const SummaryEntry& entry, Lines job, const LabelOptions& options) {
    if (options.printOnly)
        applyExactLineQuantityRule(job, options.language, options.quantityText);
    if (options.changeSensor)
        swapExactSensorLines(job);
    applyBlankLineMarker(job);
    // Only the sent list, not the whole file, becomes both the job's text and the work file's
    // content, so the two always match.
    Lines sent = sendList(job);
    LabelJob label;
    label.fileName = entry.fileName;
    label.recipe = JobRecipe::PurchaseOrderFile;
    label.title = selectedFileTitle(entry.line);
    label.text = joinWithCrLf(sent);
    label.workFiles.push_back(workFileOf(std::string(kList3File), sent));
    label.dropsSummaryLine = true;
    return label;
}

}  // namespace zorvik
