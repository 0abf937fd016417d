/*
 * In a build without a spooler back end, makeWindowSpooler returns null.
 */
#include "app/window/spooler_choice.h"

namespace zorvik::window {

std::unique_ptr<platform::Spooler> makeWindowSpooler() {
    return nullptr;
}

}  // namespace zorvik::window
