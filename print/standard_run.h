#pragma once

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "jobs/summary_list.h"
#include "print/label_job.h"
#include "print/print_options.h"

namespace zorvik {

// The standard run: the selected job files in the order of the summary list, one job each,
// after the print options. It ends before the first data file, which stays first in the summary.
class StandardRunJobs : public LabelJobSource {
  public:
    StandardRunJobs(const FolderFiles& folder, const SummaryList& summary,
                    const ControlFileView& control, const PrintOptions& options);

    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override { return summary_.size(); }

    // The run ended at a data file: the first summary line names it.
    bool metDataFile() const { return metDataFile_; }

  private:
    // The job lines as they go to the printer, after the options; nullopt for a data file.
    std::optional<Lines> printAllLines(const Lines& job, LabelJob& label) const;
    std::optional<Lines> printOnlyLines(Lines job, LabelJob& label) const;

    const FolderFiles& folder_;
    const SummaryList& summary_;
    const ControlFileView& control_;
    const PrintOptions& options_;
    bool metDataFile_ = false;
};

}  // namespace zorvik
