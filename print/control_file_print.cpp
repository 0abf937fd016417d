/*
 * Builds the print job for a folder's control file: reads its lines, fills the header panel from
 * them, and sends them rejoined with CR LF under a fixed title.
 */
#include "print/control_file_print.h"

#include "jobs/run_time_error.h"

namespace zorvik {

namespace {
constexpr const char* kControlTitle = "Archivo de Control XRD";
}

LabelJob controlFileJob(ControlFileView& control, const FolderFiles& folder) {
    control.path = controlFilePath(folder);
    aboutFile(control.path.filename().string(), [&] {
        control.lines = readLines(control.path);
        fillHeaderPanel(control.lines, control.header, /*wholeLines=*/true);
    });
    LabelJob job;
    job.fileName = control.path.filename().string();
    job.title = kControlTitle;
    job.text = joinWithCrLf(control.lines);
    return job;
}

}  // namespace zorvik
