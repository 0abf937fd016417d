/*
 * For every file of the distribution list, records in the view's selection whether that file's
 * style and FD value match the view's remembered ones.
 */
#include "distribution/style_selection.h"

#include "distribution/file_style.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

constexpr std::size_t kValuesLine = 4;

bool hasRememberedStyle(const DistributionView& view, const Lines& job) {
    FileStyle style = readFileStyle(job);
    return style.style == view.rememberedStyle && style.fdValue == view.rememberedFdValue;
}

}  // namespace

void selectStyleFiles(DistributionView& view) {
    view.multipleSelection = true;
    view.selectOnly(std::nullopt);
    for (std::size_t i = 0; i < view.files.names.size(); ++i) {
        const std::string& name = view.files.names[i];
        aboutFile(name, [&] {
            Lines job = readLines(view.files.folder / name);
            // The result is dropped; the call runs for the error it raises on a file too short,
            // before that file's selection changes.
            lineAt(job, kValuesLine);  // a file without its data lines is no distribution file
            view.selection[i] = hasRememberedStyle(view, job);
        });
    }
    view.fileListEnabled = false;
}

}  // namespace zorvik
