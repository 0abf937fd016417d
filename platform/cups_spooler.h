#pragma once

#include <memory>

#include "platform/spooler.h"

namespace zorvik::platform {

// The CUPS print server: the local one, or the one that CUPS_SERVER (or the user's client.conf)
// names. Every job is one IPP job of document format application/vnd.cups-raw, so the server
// hands its bytes to the device unchanged.
std::unique_ptr<Spooler> makeCupsSpooler();

}  // namespace zorvik::platform
