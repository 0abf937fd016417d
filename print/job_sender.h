#pragma once

#include <string>

#include "jobs/operator.h"
#include "print/raw_printer.h"

namespace zorvik {

// What became of one job.
struct SendResult {
    bool sent = false;
    std::string refusal;  // the spooler's reason when not sent
};

// Sends `text` and a form feed as one raw job titled `title` (8-bit job text). A queue that is
// full is waited for, with growing pauses, while the operator is told so; any other refusal
// cancels what was started, so a job is either whole at the spooler or not there at all.
SendResult sendJob(TRAWPrinter& channel, const std::string& title, const std::string& text,
                   Operator& op);

// The message for a job that the spooler would not take.
std::string refusalMessage(const std::string& fileName, const std::string& printerName,
                           const std::string& reason);

}  // namespace zorvik
