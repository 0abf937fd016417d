#pragma once

#include <cstddef>

#include "platform/spooler.h"

namespace zorvik {

// Brings the print history up to date with the print server that `spooler` reaches: the jobs of
// that server still "enviado" are looked up with one list of jobs per printer, and each one that
// has ended gets its final state recorded. Jobs of other servers and of ports, and jobs that the
// server no longer knows, keep theirs. Returns how many were settled; none when the server does
// not answer.
std::size_t settleHistoryStates(platform::Spooler& spooler);

}  // namespace zorvik
