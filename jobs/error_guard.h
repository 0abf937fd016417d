#pragma once

#include <exception>

#include "jobs/operator.h"

namespace zorvik {

// Runs one handler. An error stops it and is shown to the operator; what the handler did before
// the error stays done, and the program goes on. Returns whether the handler ran to its end.
template <typename Handler>
bool runGuarded(Operator& op, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        op.showError(error.what());
        return false;
    }
}

}  // namespace zorvik
