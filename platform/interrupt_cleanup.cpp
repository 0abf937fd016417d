/*
 * Keeps one file name that a signal handler removes when SIGINT, SIGTERM or SIGHUP arrives, after
 * which the signal ends the process by its default action; the first call of removeOnInterrupt
 * installs the handlers and copies the name into fixed storage.
 */
#include "platform/interrupt_cleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace zorvik::platform {

namespace {

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler: plain data; the name is armed only while it is whole.
char removalName[1024];
int removalFolder = -1;
volatile sig_atomic_t removalArmed = 0;

void removeAndEnd(int signal) {
    if (removalArmed)
        ::unlinkat(removalFolder, removalName, 0);
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installHandlersOnce() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    ::sigemptyset(&action.sa_mask);
    for (int signal : kInterruptSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace

void removeOnInterrupt(int folderFd, const std::string& name) {
    installHandlersOnce();
    // Disarmed before the copy, so a signal during the copy removes nothing rather than a
    // half-written name; a name of 1024 bytes or more stays disarmed.
    removalArmed = 0;
    if (name.size() >= sizeof removalName)
        return;
    std::memcpy(removalName, name.c_str(), name.size() + 1);
    removalFolder = folderFd;
    removalArmed = 1;
}

void forgetRemovalOnInterrupt() {
    removalArmed = 0;
}

}  // namespace zorvik::platform
