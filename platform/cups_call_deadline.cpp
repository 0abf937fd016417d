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

constexpr std::chrono::milliseconds kRepeat{250};

int deadlineSignal() {
    return SIGRTMIN + 5;
}

// What the signal handler reads; it runs on the thread whose call it bounds. Initial-exec TLS is
// safe to read in a handler (no allocation on first access).
__attribute__((tls_model("initial-exec"))) thread_local http_t* watched = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local volatile sig_atomic_t watchedShutDown = 0;

void onDeadline(int) {
    int savedErrno = errno;
    http_t* http = watched;
    if (http != nullptr) {
        int fd = httpGetFd(http);
        if (fd >= 0 && ::shutdown(fd, SHUT_RDWR) == 0)
            watchedShutDown = 1;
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
        made_ = ::timer_create(CLOCK_MONOTONIC, &event, &id_) == 0;
    }
    ~ThreadTimer() {
        if (made_)
            ::timer_delete(id_);
    }
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    bool made() const { return made_; }
    bool set(std::chrono::milliseconds first, std::chrono::milliseconds repeat) {
        itimerspec spec{toTimespec(repeat), toTimespec(first)};
        return ::timer_settime(id_, 0, &spec, nullptr) == 0;
    }

  private:
    static timespec toTimespec(std::chrono::milliseconds time) {
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
        auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(time - seconds);
        return {static_cast<time_t>(seconds.count()), static_cast<long>(rest.count())};
    }

    timer_t id_{};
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
    watchedShutDown = 0;
    watched = http;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    // A limit of zero would disarm the timer: the shortest wait stands for it.
    armed_ = timer.set(std::max(limit, std::chrono::milliseconds(1)), kRepeat);
    if (!armed_)
        watched = nullptr;
}

CallDeadline::~CallDeadline() {
    if (!armed_)
        return;
    // The handler stops touching the connection before the timer stops: a signal still on its
    // way after the call ended must not shut down a connection that goes back to the pool.
    watched = nullptr;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    threadTimer().set(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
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
