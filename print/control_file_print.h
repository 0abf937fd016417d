#pragma once

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "print/label_job.h"

namespace zorvik {

// The print icon's job: the folder's control file, sent unchanged. Reading it fills the header
// panel with whole lines. Throws RunTimeError for a missing, unreadable or short control file.
LabelJob controlFileJob(ControlFileView& control, const FolderFiles& folder);

}  // namespace zorvik
