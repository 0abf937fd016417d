#pragma once

#include <exception>
#include <new>

#include "jobs/operator.h"
#include "jobs/run_time_error.h"

namespace zorvik {

// Runs one handler. An error stops it and is shown to the operator; what the handler did before
// the error stays done, and the program goes on. Returns whether the handler ran to its end.
template <typename Handler>
bool runGuarded(Operator& op, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const RunTimeError& error) {
        op.showError(error.fullText());
    } catch (const std::bad_alloc&) {
        op.showError("No hay memoria suficiente para terminar esta operación.");
    } catch (const std::exception& error) {
        op.showError(error.what());
    }
    return false;
}

}  // namespace zorvik
