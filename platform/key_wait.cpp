#include "platform/key_wait.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace zorvik::platform {

namespace {

// Reads one byte of standard input; false at its end or on an error.
bool readOneByte(char& byte) {
    for (;;) {
        ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count == 1)
            return true;
        if (count == 0 || errno != EINTR)
            return false;
    }
}

bool waitForKey() {
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0)
        return false;
    termios single = saved;
    single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    single.c_cc[VMIN] = 1;
    single.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &single);
    char key = 0;
    bool answered = readOneByte(key);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return answered;
}

// Reads byte by byte, so that nothing after the line is taken from the input.
bool waitForLine() {
    char byte = 0;
    bool any = false;
    while (readOneByte(byte)) {
        any = true;
        if (byte == '\n')
            break;
    }
    return any;
}

}  // namespace

bool waitForKeyOrLine() {
    return ::isatty(STDIN_FILENO) ? waitForKey() : waitForLine();
}

}  // namespace zorvik::platform
