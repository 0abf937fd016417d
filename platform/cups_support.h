#pragma once

// Pieces shared by the CUPS spooler and its printer connections; not for other callers.
#include <cups/cups.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/spooler.h"

namespace zorvik::platform::cups {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

// A destination together with the server's description of it. The description refers to the
// destination's options, so the two live and die together.
struct Destination {
    Destination(cups_dest_t* dest, cups_dinfo_t* info) : dest(dest), info(info) {}
    ~Destination() {
        cupsFreeDestInfo(info);
        cupsFreeDests(1, dest);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest;
    cups_dinfo_t* info;
    // A job on it was refused: look the destination up again before the next job.
    bool stale = false;
};

// How long the print server has kept silent during one call (a call may make several requests,
// each waiting for an answer). A server that takes the connection and never answers is given up
// after kServerSilenceLimit in all, however many requests the call makes, and for as long again
// every later request fails at once, so that no call of a spooler waits more than the limit for
// a server that does not answer.
class ServerSilence {
  public:
    static constexpr std::chrono::seconds kLimit{10};
    // How long one wait for an answer lasts before keepWaiting is asked.
    static constexpr double kWaitStepSeconds = 0.25;

    // A call of the spooler starts: its requests have the whole limit.
    void startCall() { since_.reset(); }
    // Asked when a request has had no answer for a wait step: whether to wait on.
    bool keepWaiting();
    // A call waited the whole limit without an answer.
    void giveUp() { gaveUpAt_ = Clock::now(); }
    // The server was given up less than the limit ago: a call fails at once.
    bool gaveUp() const { return gaveUpAt_ && Clock::now() - *gaveUpAt_ < kLimit; }

  private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> since_;
    std::optional<Clock::time_point> gaveUpAt_;
};

// What the spooler and its open printers share about the server: the connections that finished
// their jobs cleanly, kept for the next job so that a run of many jobs does not connect anew for
// each, and the server's silence.
struct ServerConnections {
    std::vector<Http> idle;
    ServerSilence silence;
};

// A new connection to the print server that libcups is set up for, whose requests wait for an
// answer as `silence` allows; nullptr with the reason in `refusal` when it cannot be reached.
Http connectToServer(SpoolerRefusal& refusal, ServerSilence& silence);
// The same, for connections whose every call is bounded by a CallDeadline instead (libcups's
// timed wait is then left off, unless this thread cannot make deadlines).
Http connectForDeadlines(SpoolerRefusal& refusal, ServerSilence& silence);
// libcups's timed wait on `http`: every wait for an answer lasts a step, then `silence` is asked.
void boundByTimedWait(http_t* http, ServerSilence& silence);

// The print server as libcups is set up to reach it: HOST:PORT, or a local socket's path.
std::string serverAddress();

// The refusal when no print server answers; `cause` is the system's word for it, if any.
SpoolerRefusal serverUnreachable(const std::string& cause);

// Why the last request of this thread failed, in the system's words; "sin respuesta" when the
// server took the request and never answered.
std::string failureCause();

// The reason that libcups gives for the last failed request of this thread.
SpoolerRefusal lastCupsRefusal();

// Why the request just made on `http` failed. Read it at once, at the failing call, before any
// other request overwrites libcups's error or errno. A request that never got the server's answer
// (the server went away, the connection broke, no answer in time) is told apart from a server's
// refusal: its reason says that the connection to the server was lost, and serverUnreachable is
// set, so that it is never taken for what the server said of the queue.
// `timedOut`: the call's deadline passed, and that is the cause, whatever the connection says.
SpoolerRefusal requestFailure(http_t* http, bool timedOut = false);

// Whether the request just made on `http` failed on the way (no answer from the server) rather
// than being refused by the server; read at once, like requestFailure.
bool failedOnTheWay(http_t* http);

// The same for a lookup of a destination (cupsGetNamedDest), which reports "not found" also when
// it found no server: only an answer on a connection without errors says that the queue is gone.
SpoolerRefusal lookupFailure(http_t* http);

bool succeeded(ipp_status_t status);

}  // namespace zorvik::platform::cups
