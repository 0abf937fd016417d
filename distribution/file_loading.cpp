/*
 * Loads one distribution file into the view. Inside aboutFile it reads the lines, then adds the
 * summary line, shows the style and builds the table, in that order. The summary and style are
 * read first because prepareDistributionFile takes the lines over.
 */
#include "distribution/file_loading.h"

#include "distribution/distribution_file.h"
#include "distribution/file_style.h"
#include "jobs/job_file.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

void showStyle(DistributionView& view, const FileStyle& style) {
    view.styleLabelText = style.caption;
    view.styleLabelVisible = true;
    view.rememberedStyle = style.style;
    view.rememberedFdValue = style.fdValue;
}

void showElements(DistributionView& view, RecordTable table) {
    view.table = std::move(table);
    view.elements = ElementList(view.table);
    view.chosenElement = 1;
    view.byStoreChecked = false;
    view.byStoreVisible = true;
    view.byStyleChecked = false;
    view.byStyleVisible = true;
}

}  // namespace

void loadDistributionFile(DistributionView& view, SummaryList& summary, std::size_t index) {
    const std::string& name = lineAt(view.files.names, index);
    // Selecting and forgetting come before the read, so a failed read leaves this file selected
    // and no earlier table to print.
    view.selectOnly(index);
    view.forgetLoadedFile();
    summary.clear();
    aboutFile(name, [&] {
        Lines job = readLines(view.files.folder / name);
        summary.insert({buildSummaryLine(job, name), name});
        showStyle(view, readFileStyle(job));
        showElements(view, prepareDistributionFile(std::move(job)).records);
    });
}

}  // namespace zorvik
