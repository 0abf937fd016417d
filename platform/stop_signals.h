#pragma once

namespace zorvik::platform {

// From now on, the first SIGINT or SIGTERM asks the running work to stop after the step it is in,
// the second one to stop at once (dropping that step); a third one ends the process as usual.
void watchStopSignals();

// Whether a stop signal has arrived since watchStopSignals.
bool stopSignalReceived();

// Whether a second stop signal has arrived.
bool stopAtOnceReceived();

}  // namespace zorvik::platform
