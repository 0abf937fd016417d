#include "platform/stop_signals.h"

#include <signal.h>

#include <atomic>

namespace zorvik::platform {

namespace {

std::atomic<int> stopsReceived{0};

void onStopSignal(int signal) {
    if (++stopsReceived >= 3) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
}

}  // namespace

void watchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for the operator's answer, or on the print server, ends at once.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalReceived() {
    return stopsReceived > 0;
}

bool stopAtOnceReceived() {
    return stopsReceived > 1;
}

}  // namespace zorvik::platform
