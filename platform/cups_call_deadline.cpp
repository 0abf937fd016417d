#include "platform/cups_call_deadline.h"

#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace zorvik::platform::cups {

namespace {

// After the limit, how often the connection's socket is shut down again while the call lasts.
constexpr timespec kRepeat{0, 250'000'000};

int deadlineSignal() {
    return SIGRTMIN + 5;
}

timespec toTimespec(std::chrono::milliseconds time) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(time - seconds);
    return {static_cast<time_t>(seconds.count()), static_cast<long>(rest.count())};
}

// What the signal handler reads; it runs on the thread whose call it bounds. Initial-exec TLS is
// safe to read in a handler (no allocation on first access).
__attribute__((tls_model("initial-exec"))) thread_local http_t* watched = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local volatile sig_atomic_t watchedShutDown = 0;
__attribute__((tls_model("initial-exec"))) thread_local timer_t threadTimerId{};

// The timer is one-shot: a call arms it, and the handler arms it again only while a call is
// watched. A call that ends leaves it armed (disarming would cost a system call per call); it
// then fires once, finds no call and stops.
void onDeadline(int) {
    int savedErrno = errno;
    http_t* http = watched;
    if (http != nullptr) {
        int fd = httpGetFd(http);
        if (fd >= 0 && ::shutdown(fd, SHUT_RDWR) == 0)
            watchedShutDown = 1;
        itimerspec again{{0, 0}, kRepeat};
        ::timer_settime(threadTimerId, 0, &again, nullptr);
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
    // Fires once after `limit`; a limit of zero would disarm the timer, so the shortest wait stands
    // for it.
    bool arm(std::chrono::milliseconds limit) {
        itimerspec once{{0, 0}, toTimespec(std::max(limit, std::chrono::milliseconds(1)))};
        return ::timer_settime(threadTimerId, 0, &once, nullptr) == 0;
    }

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
    ThreadTimer& timer = threadTimer();
    if (!timer.made() || http == nullptr)
        return;
    // Armed before the connection is watched: a signal of an earlier arming arrives at the latest
    // as the arming returns, while no call is watched, and is ignored.
    armed_ = timer.arm(limit);
    if (!armed_)
        return;
    watchedShutDown = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    watched = http;
    std::atomic_signal_fence(std::memory_order_seq_cst);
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
