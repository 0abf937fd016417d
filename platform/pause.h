#pragma once

namespace zorvik::platform {

// Suspends the calling thread for the given number of milliseconds.
void pauseMilliseconds(int milliseconds);

}  // namespace zorvik::platform
