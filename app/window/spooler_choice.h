#pragma once

#include <memory>

#include "platform/spooler.h"

namespace zorvik::window {

// The spooler that the window prints through; null in a build without a spooler back end.
std::unique_ptr<platform::Spooler> makeWindowSpooler();

}  // namespace zorvik::window
