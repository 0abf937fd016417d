#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "orders/label_change.h"
#include "orders/label_options.h"
#include "orders/record_labels.h"
#include "orders/serial_port_hand_off.h"
#include "print/label_job.h"
#include "print/print_options.h"

namespace zorvik {

// The selected-files pass: every file selected in the job-file list when the pass starts, in
// list order. A data file gives one label per record, kept in "C:\LISTBOX12_" + record + ".txt";
// with a MONARCH printer its record 1 goes to the serial port instead (SerialPortHandOff). A file
// in the usual ordinary form (holdsPrinterDataFromLine5) gives the job that the standard run
// makes of it (standardRunJob); any other file without data is one record of body lines from
// line 6 on, read through the line codes like a data file's. Every job is titled with its file's
// own summary line, and the operator is asked for other labels before the first label of each new
// label type; `labelTypeLoaded` is the stock in the printer when the pass starts (empty when
// unknown). A file leaves the selection, and its line the summary list, once its last job has gone
// out, so that after a stop or a refusal "Imprimir" goes on with the files not yet printed.
class SelectedFilesPassJobs : public LabelJobSource {
  public:
    SelectedFilesPassJobs(const FolderFiles& folder, const ControlFileView& control,
                          const PrintOptions& printOptions, LabelOptions options,
                          std::string labelTypeLoaded, SerialPortHandOff serialPort);

    // Data files named here start at the record given, not at record 1 (the rest of a stopped
    // run).
    void startFilesAt(std::map<std::string, std::size_t> firstRecord) {
        firstRecord_ = std::move(firstRecord);
    }

    std::optional<LabelJob> next() override;
    void giveBack(LabelJob&& job) override;
    std::size_t filesLeft() const override { return names_.size() - filesFinished_; }
    void jobSent(const LabelJob& job) override;

  private:
    // The next job of the file being printed; nullopt when it has none left.
    std::optional<LabelJob> nextOfCurrentFile();
    LabelJob firstJobOf(const std::string& name);
    LabelJob recordJob();

    const FolderFiles& folder_;
    const ControlFileView& control_;
    const PrintOptions& printOptions_;
    LabelOptions options_;
    std::vector<std::string> names_;
    std::size_t nextName_ = 0;
    std::size_t filesFinished_ = 0;
    LabelStock stock_;
    SerialPortHandOff serialPort_;
    std::optional<RecordLabels> file_;
    std::string title_;
    std::map<std::string, std::size_t> firstRecord_;
};

}  // namespace zorvik
