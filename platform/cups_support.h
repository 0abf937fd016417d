#pragma once

// Pieces shared by the CUPS spooler and its printer connections; not for other callers.
#include <cups/cups.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/spooler.h"

namespace zorvik::platform::cups {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

// A destination together with the server's description of it. The description refers to the
// destination's options, so the two live and die together.
struct Destination {
    Destination(cups_dest_t* dest, cups_dinfo_t* info) : dest(dest), info(info) {}
    ~Destination() {
        cupsFreeDestInfo(info);
        cupsFreeDests(1, dest);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest;
    cups_dinfo_t* info;
    // A job on it was refused: look the destination up again before the next job.
    bool stale = false;
};

// Connections to the print server that finished their jobs cleanly, kept for the next job so
// that a run of many jobs does not connect anew for each.
struct IdleConnections {
    std::vector<Http> connections;
};

// A new connection to the print server that libcups is set up for; nullptr with the reason in
// `refusal` when it cannot be reached.
Http connectToServer(SpoolerRefusal& refusal);

// The print server as libcups is set up to reach it: HOST:PORT, or a local socket's path.
std::string serverAddress();

// The refusal when no print server answers; `cause` is the system's word for it, if any.
SpoolerRefusal serverUnreachable(const std::string& cause);

// Why the last request of this thread failed, in the system's words; "sin respuesta" when the
// server took the request and never answered.
std::string failureCause();

// The reason that libcups gives for the last failed request of this thread.
SpoolerRefusal lastCupsRefusal();

bool succeeded(ipp_status_t status);

}  // namespace zorvik::platform::cups
