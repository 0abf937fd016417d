#pragma once

namespace zorvik::platform {

// From now on, the first SIGINT or SIGTERM only asks the running work to stop (a second one
// ends the process as usual).
void watchStopSignals();

// Whether a stop signal has arrived since watchStopSignals.
bool stopSignalReceived();

}  // namespace zorvik::platform
