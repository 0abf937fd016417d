#pragma once

namespace zorvik::platform {

// Waits for the operator's answer on standard input: one key when it is a terminal (taken at
// once, not echoed), else one line. False when the input has ended without an answer.
bool waitForKeyOrLine();

}  // namespace zorvik::platform
