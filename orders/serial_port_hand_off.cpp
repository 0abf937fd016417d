/*
 * Turns record 1 of a MONARCH data file into a hand-off job that writes the batch file, and later
 * gives a separate job that starts it. handOff sets awaitingWrite_, and startJob turns that into
 * due_ and then into the start job, so startJob gives nothing until handOff has run.
 */
#include "orders/serial_port_hand_off.h"

#include "jobs/run_time_error.h"
#include "platform/drive_c.h"

namespace zorvik {

namespace {
constexpr std::size_t kSerialPortRecord = 1;
}

SerialPortHandOff::SerialPortHandOff(BatchFileStarter start, std::chrono::milliseconds delay)
    : start_(std::move(start)), delay_(delay) {}

LabelJob SerialPortHandOff::handOff(LabelJob recordOne) {
    recordOne.workFiles.push_back(
        workFileOf(std::string(kSerialPortBatchFile), serialPortBatchLines()));
    recordOne.endsFile = false;
    recordOne.sendInstead = [] {};
    fileName_ = recordOne.fileName;
    title_ = recordOne.title;
    awaitingWrite_ = true;
    return recordOne;
}

std::optional<LabelJob> SerialPortHandOff::startJob(bool evenIfEarly) {
    // The session asks for the next job once the last one, the hand-off, is written.
    if (awaitingWrite_) {
        // The delay counts from this first call after the hand-off, which comes once the files are
        // written.
        due_ = std::chrono::steady_clock::now() + delay_;
        awaitingWrite_ = false;
    }
    if (!due_ || (!evenIfEarly && std::chrono::steady_clock::now() < *due_))
        return std::nullopt;
    LabelJob job;
    job.fileName = fileName_;
    job.record = kSerialPortRecord;
    job.title = title_;
    job.port = kSerialPortName;
    job.notBefore = *due_;
    job.sendInstead = [start = start_, fileName = fileName_] {
        if (start)
            aboutFile(fileName, [&] { start(platform::mapDriveCPath(kSerialPortBatchFile)); });
    };
    // Cleared so the start is handed out only once and pending() turns false.
    due_.reset();
    return job;
}

}  // namespace zorvik
