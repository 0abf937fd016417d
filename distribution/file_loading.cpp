#include "distribution/file_loading.h"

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

// Every item of lines 4 and 5, whether the file is a data file or not: an empty line 4 is one
// empty field code, so a file with values on line 5 alone shows one element per value, and field
// codes over an empty line 5 do not fill a whole record.
RecordTable elementTable(const Lines& job) {
    constexpr std::size_t kFieldCodesLine = 3;
    constexpr std::size_t kValuesLine = 4;
    std::vector<std::string> fieldCodes = splitAtCommas(lineAt(job, kFieldCodesLine));
    return RecordTable(std::move(fieldCodes), lineAt(job, kValuesLine));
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
    view.selectOnly(index);
    view.forgetLoadedFile();
    summary.clear();
    aboutFile(name, [&] {
        Lines job = readLines(view.files.folder / name);
        summary.insert({buildSummaryLine(job, name), name});
        showStyle(view, readFileStyle(job));
        showElements(view, elementTable(job));
    });
}

}  // namespace zorvik
