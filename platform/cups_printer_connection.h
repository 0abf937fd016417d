#pragma once

#include <memory>
#include <string>

#include "platform/cups_call_deadline.h"
#include "platform/cups_support.h"
#include "platform/spooler.h"

namespace zorvik::platform::cups {

// One open CUPS destination and at most one job on it: start document = Create-Job under the
// title, start page = Send-Document (raw, last document) whose body is streamed by write, end
// page = the end of that request, where the server accepts or refuses the document.
class CupsPrinterConnection : public PrinterConnection {
  public:
    // `idle` takes the connection back when the printer is closed cleanly.
    CupsPrinterConnection(Http http, std::shared_ptr<Destination> destination,
                          std::shared_ptr<ServerConnections> connections);
    ~CupsPrinterConnection() override;

    bool startDocument(const std::string& titleUtf8) override;
    bool startPage() override;
    std::size_t write(const char* data, std::size_t size) override;
    bool endPage() override;
    bool endDocument() override;
    bool abortDocument() override;
    bool close() override;

    const SpoolerRefusal& lastRefusal() const override { return refusal_; }
    int jobId() const override { return jobId_; }

  private:
    bool refuse(std::string reason);
    // A call starts: how long it may wait for the server (see CallDeadline).
    std::chrono::milliseconds startCall();
    bool refuseWithCupsReason(const CallDeadline& deadline, bool queueFull = false);
    // After a refused job: when the queue itself is gone, say so instead of the server's
    // misleading answer to the job.
    void explainMissingQueue();
    void explainRejectingQueue();
    bool cancelJob();
    bool jobIsCancelled();

    Http http_;
    std::shared_ptr<Destination> destination_;
    std::shared_ptr<ServerConnections> connections_;
    bool broken_ = false;  // a request failed half-way: the connection is not reused
    std::string title_;
    int jobId_ = 0;
    bool streaming_ = false;  // a Send-Document request waits for the rest of its body
    bool pageSent_ = false;   // the server accepted the job's document
    SpoolerRefusal refusal_;
};

// The title as the server stores a job name: valid UTF-8 without control characters (which it
// would refuse), at most 255 bytes, cut at a character boundary.
std::string jobNameFromTitle(const std::string& titleUtf8);

}  // namespace zorvik::platform::cups
