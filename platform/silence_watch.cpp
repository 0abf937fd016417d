#include "platform/silence_watch.h"

#include <sys/socket.h>

namespace zorvik::platform {

namespace {

// How often the watching thread looks, and how long it stays without calls before it stops.
constexpr std::chrono::milliseconds kLookEvery{250};
constexpr std::chrono::seconds kIdleStop{5};

}  // namespace

SilenceWatch::SilenceWatch(Clock::duration limit) : limit_(limit) {}

SilenceWatch::~SilenceWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SilenceWatch::begin(int fd, bool givenUp) {
    std::unique_lock lock(mutex_);
    Clock::time_point now = Clock::now();
    fd_ = fd;
    deadline_ = givenUp ? now : now + limit_;
    lastCall_ = now;
    gaveUp_ = false;
    if (watching_)
        return;
    // The thread stopped after a while without calls: it has left its loop, so the join is
    // short, and it must not hold the lock while it waits.
    lock.unlock();
    if (thread_.joinable())
        thread_.join();
    lock.lock();
    watching_ = true;
    thread_ = std::thread(&SilenceWatch::watch, this);
}

bool SilenceWatch::end() {
    std::lock_guard lock(mutex_);
    fd_ = -1;
    return gaveUp_;
}

bool SilenceWatch::gaveUp() {
    std::lock_guard lock(mutex_);
    return gaveUp_;
}

void SilenceWatch::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        stop_.wait_for(lock, kLookEvery, [this] { return stopping_; });
        Clock::time_point now = Clock::now();
        if (fd_ >= 0 && now >= deadline_) {
            // Under the lock: the call cannot end and its socket be closed meanwhile.
            ::shutdown(fd_, SHUT_RDWR);
            gaveUp_ = true;
            fd_ = -1;
        }
        if (fd_ < 0 && now - lastCall_ >= kIdleStop)
            break;
    }
    watching_ = false;
}

}  // namespace zorvik::platform
