#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/spooler.h"

namespace zorvik {

// A raw channel to one printer: one spooler job of bytes that reach the device unchanged,
// listed under a title. The state says how far the channel is open: 0 closed, 1 printer open,
// 2 document started, 3 page started and writable. Every step returns a truth value and never
// throws; a refused step leaves the state where it was and keeps the spooler's reason.
class RawChannel {
  public:
    explicit RawChannel(platform::Spooler& spooler);
    ~RawChannel();  // cancels an unfinished job rather than printing it
    RawChannel(const RawChannel&) = delete;
    RawChannel& operator=(const RawChannel&) = delete;

    const std::string& printerName() const { return printerName_; }
    void setPrinterName(std::string name) { printerName_ = std::move(name); }
    // The title as 8-bit job text; the spooler lists it as UTF-8 (see textForDisplay).
    const std::string& documentTitle() const { return documentTitle_; }
    void setDocumentTitle(std::string title) { documentTitle_ = std::move(title); }

    bool useDefaultPrinter();
    bool open();
    bool close();
    bool abort();
    // Lets go of the open job without a word to the server (one that no longer answers); the
    // channel is closed afterwards.
    void forget();
    std::size_t writeBuffer(const char* data, std::size_t size);
    bool writeText(std::string_view text);

    int state() const { return state_; }
    // The spooler's number for the last job that this channel finished; 0 when it has none.
    int lastJobId() const { return lastJobId_; }
    // The spooler's number for the job open now; 0 when none is.
    int openJobId() const { return state_ >= 2 ? connection_->jobId() : 0; }
    platform::Spooler& spooler() { return spooler_; }
    // The spooler's reason for the last refused step; empty when the last step went through.
    const platform::SpoolerRefusal& lastRefusal() const { return refusal_; }

  private:
    void openPrinter();
    void closePrinter();
    // Moves to `nextState` when the spooler took the step; keeps its reason when it did not.
    bool step(bool taken, int nextState);

    platform::Spooler& spooler_;
    std::unique_ptr<platform::PrinterConnection> connection_;
    std::string printerName_;
    std::string documentTitle_;
    int state_ = 0;
    int lastJobId_ = 0;
    platform::SpoolerRefusal refusal_;
};

}  // namespace zorvik
