/*
 * Drives one spooler connection through its open and close steps in order, one state per step, so
 * a refused step can be retried later from where it stopped. open and close each run every step
 * still due, and abort ends a started document without ending its page. writeBuffer writes only
 * with a page open, and each call refreshes the kept refusal.
 */
#include "print/raw_channel.h"

#include "jobs/cp1252.h"

namespace zorvik {

RawChannel::RawChannel(platform::Spooler& spooler) : spooler_(spooler) {}

RawChannel::~RawChannel() {
    if (state_ > 0)
        abort();
}

bool RawChannel::useDefaultPrinter() {
    // The spooler names its default destination directly; there is no "name,driver,port" entry
    // to take apart (and a queue name may itself hold a comma).
    printerName_ = spooler_.defaultPrinterName();
    return !printerName_.empty();
}

bool RawChannel::open() {
    // Each step runs only from the state it expects, so a channel left at 2 by a refused startPage
    // resumes from there.
    if (state_ == 0)
        openPrinter();
    if (state_ == 1)
        step(connection_->startDocument(textForDisplay(documentTitle_)), 2);
    if (state_ == 2)
        step(connection_->startPage(), 3);
    return state_ == 3;
}

bool RawChannel::close() {
    if (state_ == 3)
        step(connection_->endPage(), 2);
    if (state_ == 2) {
        int jobId = connection_->jobId();
        // The job number is read before ending the document and kept only when that step is taken,
        // so a refused end leaves lastJobId at the previous job.
        if (step(connection_->endDocument(), 1))
            lastJobId_ = jobId;
    }
    if (state_ == 1)
        closePrinter();
    return state_ == 0;
}

bool RawChannel::abort() {
    if (state_ == 2 || state_ == 3)
        step(connection_->abortDocument(), 1);
    if (state_ == 1)
        closePrinter();
    return state_ == 0;
}

void RawChannel::forget() {
    connection_.reset();
    state_ = 0;
}

std::size_t RawChannel::writeBuffer(const char* data, std::size_t size) {
    if (state_ != 3)
        return 0;
    std::size_t taken = connection_->write(data, size);
    if (taken == size) {
        refusal_.clear();
    } else {
        refusal_ = connection_->lastRefusal();
    }
    return taken;
}

bool RawChannel::writeText(std::string_view text) {
    return writeBuffer(text.data(), text.size()) == text.size();
}

void RawChannel::openPrinter() {
    if (printerName_.empty())
        useDefaultPrinter();
    if (printerName_.empty()) {
        refusal_.clear();
        refusal_.reason =
            "no se indicó impresora y el servidor de impresión no tiene impresora predeterminada";
        return;
    }
    platform::SpoolerRefusal refusal;
    connection_ = spooler_.openPrinter(printerName_, refusal);
    if (!connection_) {
        refusal_ = refusal;
        return;
    }
    state_ = 1;
    refusal_.clear();
}

void RawChannel::closePrinter() {
    // The connection is released only when the spooler took the close; otherwise the state stays 1
    // for a later retry.
    if (!step(connection_->close(), 0))
        return;
    connection_.reset();
}

bool RawChannel::step(bool taken, int nextState) {
    if (!taken) {
        refusal_ = connection_->lastRefusal();
        return false;
    }
    state_ = nextState;
    refusal_.clear();
    return true;
}

}  // namespace zorvik
