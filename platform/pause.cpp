/*
 * Sleeps the calling thread; zero or negative durations return at once.
 */
#include "platform/pause.h"

#include <chrono>
#include <thread>

namespace zorvik::platform {

void pauseMilliseconds(int milliseconds) {
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace zorvik::platform
