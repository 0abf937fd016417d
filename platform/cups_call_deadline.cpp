#include "platform/cups_call_deadline.h"

#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace zorvik::platform::cups {

namespace {

using Nanoseconds = std::int64_t;
constexpr Nanoseconds kNanosecondsPerSecond = 1'000'000'000;
// After the limit, how often the connection's socket is shut down again while the call lasts.
constexpr Nanoseconds kRepeat = 250'000'000;

int deadlineSignal() {
    return SIGRTMIN + 5;
}

Nanoseconds monotonicNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

// What the signal handler reads and changes; it runs on the thread whose call it bounds, between
// any two of its instructions. Initial-exec TLS is safe to use in a handler (no allocation on
// first access).
__attribute__((tls_model("initial-exec"))) thread_local http_t* watched = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local volatile Nanoseconds watchedUntil = 0;
__attribute__((tls_model("initial-exec"))) thread_local volatile sig_atomic_t watchedShutDown = 0;
// When the timer fires next; 0 while it is not armed.
__attribute__((tls_model("initial-exec"))) thread_local volatile Nanoseconds timerFiresAt = 0;
__attribute__((tls_model("initial-exec"))) thread_local timer_t threadTimerId{};

bool armTimerAt(Nanoseconds when) {
    itimerspec once{{0, 0},
                    {static_cast<time_t>(when / kNanosecondsPerSecond),
                     static_cast<long>(when % kNanosecondsPerSecond)}};
    bool armed = ::timer_settime(threadTimerId, TIMER_ABSTIME, &once, nullptr) == 0;
    timerFiresAt = armed ? when : 0;
    return armed;
}

// The timer is one-shot. When it fires during a call, it shuts the connection down if the call's
// limit has passed (and fires again a repeat later), or else sets itself for that limit. When it
// fires between calls, it stops.
void onDeadline(int) {
    int savedErrno = errno;
    timerFiresAt = 0;
    if (http_t* http = watched) {
        Nanoseconds now = monotonicNow();
        Nanoseconds next = watchedUntil;
        if (now >= watchedUntil) {
            int fd = httpGetFd(http);
            if (fd >= 0 && ::shutdown(fd, SHUT_RDWR) == 0)
                watchedShutDown = 1;
            next = now + kRepeat;
        }
        armTimerAt(next);
    }
    errno = savedErrno;
}

bool installHandler() {
    struct sigaction action {};
    action.sa_handler = onDeadline;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    return ::sigaction(deadlineSignal(), &action, nullptr) == 0;
}

// This thread's timer, which signals this thread only.
class ThreadTimer {
  public:
    ThreadTimer() {
        static const bool handlerInstalled = installHandler();
        if (!handlerInstalled)
            return;
        sigset_t deadlineOnly;
        ::sigemptyset(&deadlineOnly);
        ::sigaddset(&deadlineOnly, deadlineSignal());
        ::pthread_sigmask(SIG_UNBLOCK, &deadlineOnly, nullptr);
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = deadlineSignal();
        event._sigev_un._tid = ::gettid();
        made_ = ::timer_create(CLOCK_MONOTONIC, &event, &threadTimerId) == 0;
    }
    ~ThreadTimer() {
        if (made_)
            ::timer_delete(threadTimerId);
    }
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    bool made() const { return made_; }

  private:
    bool made_ = false;
};

ThreadTimer& threadTimer() {
    thread_local ThreadTimer timer;
    return timer;
}

}  // namespace

bool CallDeadline::available() {
    return threadTimer().made();
}

CallDeadline::CallDeadline(http_t* http, std::chrono::milliseconds limit, bool& connectionShutDown)
    : connectionShutDown_(connectionShutDown) {
    if (!threadTimer().made() || http == nullptr)
        return;
    Nanoseconds until =
        monotonicNow() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count();
    // The call is watched before the timer is looked at: a signal from here on finds it.
    watchedShutDown = 0;
    watchedUntil = until;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    watched = http;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    // A timer set for an earlier call's limit that is not later than this one's stays as it is:
    // when it fires it sets itself for this call. So a run of short calls mostly makes no system
    // call for its deadlines.
    Nanoseconds firesAt = timerFiresAt;
    armed_ = (firesAt != 0 && firesAt <= until) || armTimerAt(until);
    if (!armed_)
        watched = nullptr;
}

CallDeadline::~CallDeadline() {
    if (!armed_)
        return;
    // From here a signal finds no call: a connection that goes back to the pool is never shut.
    watched = nullptr;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (expired())
        connectionShutDown_ = true;
}

void CallDeadline::watch(http_t* http) {
    if (!armed_)
        return;
    watched = http;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

bool CallDeadline::expired() const {
    return armed_ && watchedShutDown != 0;
}

}  // namespace zorvik::platform::cups
