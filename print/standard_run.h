#pragma once

#include <optional>
#include <string>

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "jobs/summary_list.h"
#include "platform/folder_handle.h"
#include "print/label_job.h"
#include "print/print_options.h"

namespace zorvik {

// The job that the standard run makes of one job file, read as `job`: titled with its summary
// line, the lines from line 4 on after the print options, and the work files "C:\LIST.txt",
// "C:\LIST2.txt", "C:\LIST3.txt" as the options ask; nothing marked off. nullopt for a data
// file. With "Imprime solo" the folder's control file is read first: a control file that cannot
// be read throws, data file or not.
std::optional<LabelJob> standardRunJob(const SummaryEntry& entry, const Lines& job,
                                       const FolderFiles& folder, const ControlFileView& control,
                                       const PrintOptions& options);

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
    // The label stock in the printer when the run ended at a data file: the data file's type
    // once a file went out before it (the run asked for that stock where it differed); empty
    // when nothing went out.
    std::string labelTypeLoaded() const;

  private:
    std::string readJobFile(const std::string& name);

    const FolderFiles& folder_;
    const SummaryList& summary_;
    const ControlFileView& control_;
    const PrintOptions& options_;
    bool metDataFile_ = false;
    bool sentAny_ = false;
    // The folder, kept open while the run reads its files one by one.
    platform::FolderHandle openFolder_;
    std::filesystem::path openFolderPath_;
};

}  // namespace zorvik
