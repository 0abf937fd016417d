#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorvik::platform {

// Gives up on a call to a server that does not answer: a thread looks at the call in progress
// a few times a second and, once it has lasted the limit, shuts its socket down, so that the call
// blocked on it returns at once with an error. A call that goes well costs two uncontended locks
// and no system call: the connections that carry jobs make several calls per job, and a wait
// that polls the socket before every read of an answer costs some hundred system calls per job.
//
// Calls are made by one thread at a time. The watching thread stops after a while without calls
// and is started again by the next one.
class SilenceWatch {
  public:
    using Clock = std::chrono::steady_clock;

    explicit SilenceWatch(Clock::duration limit);
    ~SilenceWatch();
    SilenceWatch(const SilenceWatch&) = delete;
    SilenceWatch& operator=(const SilenceWatch&) = delete;

    // A call on the socket `fd` begins, or goes on after some progress: it has the limit from
    // now, or none at all when `givenUp` (the server was given up a moment ago).
    void begin(int fd, bool givenUp);
    // The call ended; whether the watch shut its socket down.
    bool end();
    // Whether the watch shut down the socket of the call in progress.
    bool gaveUp();

  private:
    void watch();

    const Clock::duration limit_;
    std::mutex mutex_;
    std::condition_variable stop_;
    int fd_ = -1;  // of the call in progress; -1 between calls
    Clock::time_point deadline_;
    Clock::time_point lastCall_;
    bool gaveUp_ = false;
    bool watching_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zorvik::platform
