#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "orders/work_file_names.h"
#include "print/label_job.h"

namespace zorvik {

// Starts a batch file, given by its path on disk, without waiting for it.
using BatchFileStarter = std::function<void(const std::filesystem::path&)>;

// Record 1 of each MONARCH data file in the selected-files pass goes to the serial port instead
// of the spooler: its label stays in "C:\LISTBOX12_1.txt", the batch file "C:\ZvkBat.bat" copies
// that file to com1, and the batch file is started `delay` after it was written. The start is a
// job of its own that the session holds back until it is due, so the file's other records go to
// the spooler in the meantime instead of waiting behind it.
class SerialPortHandOff {
  public:
    // `start` may be empty: the batch file is then written and never started.
    explicit SerialPortHandOff(
        BatchFileStarter start,
        std::chrono::milliseconds delay = std::chrono::milliseconds(kSerialPortStartDelayMs));

    // Turns the job of record 1 into the hand-off: the label's work file and the batch file
    // are written, nothing goes to the spooler (sendInstead), and the start falls due `delay` after
    // the next call of startJob, which the session makes only once the files are written. The job
    // does not end its file: the start does.
    LabelJob handOff(LabelJob recordOne);

    // Whether a start is still to come.
    bool pending() const { return awaitingWrite_ || due_.has_value(); }
    // The job that starts the batch file once it is due; with `evenIfEarly` also before then,
    // held back by the session until it is. nullopt when no start is pending, or it is not due
    // yet and not `evenIfEarly`.
    std::optional<LabelJob> startJob(bool evenIfEarly);

  private:
    BatchFileStarter start_;
    std::chrono::milliseconds delay_;
    bool awaitingWrite_ = false;
    std::optional<std::chrono::steady_clock::time_point> due_;
    std::string fileName_;
    std::string title_;
};

}  // namespace zorvik
