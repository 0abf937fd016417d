#pragma once
// A limit on how long one call of a thread may wait on a print-server connection.
#include <cups/cups.h>

#include <chrono>

namespace zorvik::platform::cups {

// While it lives, the connection's socket is shut down once `limit` has passed, and again every
// quarter of a second after that, whatever socket the connection then uses (libcups may connect
// afresh inside one call), so a server that takes the connection and never answers makes the
// call fail instead of holding it. The shutdown comes from a timer signal delivered to this
// thread, so nothing runs between the call's reads: libcups's own timed wait, the other way to
// bound a call, polls the socket before every read of an answer, and answers are read a few bytes
// at a time (a hundred and fifty system calls per print job). The thread's timer is set for a
// call's limit only when it is not set to fire sooner already; firing during a later call, it sets
// itself for that call's limit, and firing between calls, it stops. So a run of short calls sets
// it about once a limit, not once a call, and a blocking system call of the thread may see an
// EINTR about as often.
class CallDeadline {
  public:
    // `shutDown` is set when the deadline ends, if it shut the connection down (the connection is
    // then of no further use, even if the call got its answer just before).
    CallDeadline(http_t* http, std::chrono::milliseconds limit, bool& shutDown);
    ~CallDeadline();
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    // Whether this thread can bound calls this way (its timer could be made). Where it cannot,
    // the connection needs libcups's timed wait instead.
    static bool available();
    // From now on the deadline bounds `http` in place of the connection given first (which may
    // be closed once this returns).
    void watch(http_t* http);
    // Whether the timer runs for this call; when it does not, nothing bounds the call.
    bool armed() const { return armed_; }
    // Whether the limit passed and the connection's socket was shut down.
    bool expired() const;

  private:
    bool armed_ = false;
    bool& connectionShutDown_;
};

}  // namespace zorvik::platform::cups
