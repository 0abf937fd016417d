#include "platform/stop_signals.h"

#include <signal.h>

#include <atomic>

namespace zorvik::platform {

namespace {

std::atomic<bool> stopReceived{false};

void onStopSignal(int) {
    stopReceived = true;
}

}  // namespace

void watchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for the operator's answer ends at once. Once is enough: the next
    // signal has the default effect.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalReceived() {
    return stopReceived;
}

}  // namespace zorvik::platform
