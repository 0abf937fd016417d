#include "platform/cups_support.h"

#include "platform/cups_call_deadline.h"

#include <cerrno>
#include <cstring>

namespace zorvik::platform::cups {

namespace {

// The operator's words for a network failure, or "" for one that says nothing useful.
std::string connectionCause(int error) {
    switch (error) {
        case ECONNREFUSED:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETUNREACH:
            return "el servidor no acepta conexiones";
        case ECONNRESET:
        case ECONNABORTED:
        case EPIPE:
        case ENOTCONN:
            return "la conexión se cortó";
        case ETIMEDOUT:
        case EAGAIN:
            return "sin respuesta";
        default:
            return "";
    }
}

// Why a connection to the server could not be made. libcups keeps the system's words for it (errno
// is no longer the connection's by then).
std::string connectFailureCause() {
    const char* text = cupsLastErrorString();
    if (text == nullptr || *text == '\0' || std::string(text) == "Success")
        return "";
    for (int error : {ECONNREFUSED, EHOSTDOWN, EHOSTUNREACH, ENETUNREACH, ETIMEDOUT}) {
        if (std::string(text) == std::strerror(error))
            return connectionCause(error);
    }
    return text;
}

}  // namespace

bool ServerSilence::keepWaiting() {
    Clock::time_point now = Clock::now();
    if (gaveUp())
        return false;
    gaveUpAt_.reset();
    // First asked after libcups's own first wait for an answer, one second.
    if (!since_)
        since_ = now - std::chrono::seconds(1);
    if (now - *since_ < kLimit)
        return true;
    gaveUpAt_ = now;
    return false;
}

namespace {

Http connectWithoutWaitBound(SpoolerRefusal& refusal) {
    constexpr int kConnectTimeoutMs = 5000;  // an unreachable server must not hold a run long
    constexpr int kAnyAddressFamily = 0;     // IPv4, IPv6 or a local socket, as the name says
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, kAnyAddressFamily,
                                cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
    if (http == nullptr)
        refusal = serverUnreachable(connectFailureCause());
    return Http(http);
}

}  // namespace

void boundByTimedWait(http_t* http, ServerSilence& silence) {
    httpSetTimeout(
        http, ServerSilence::kWaitStepSeconds,
        [](http_t*, void* silence) {
            return static_cast<ServerSilence*>(silence)->keepWaiting() ? 1 : 0;
        },
        &silence);
}

Http connectToServer(SpoolerRefusal& refusal, ServerSilence& silence) {
    Http http = connectWithoutWaitBound(refusal);
    // A server that takes the connection and then never answers must not hold anyone forever.
    if (http)
        boundByTimedWait(http.get(), silence);
    return http;
}

Http connectForDeadlines(SpoolerRefusal& refusal, ServerSilence& silence) {
    if (!CallDeadline::available())
        return connectToServer(refusal, silence);
    return connectWithoutWaitBound(refusal);
}

std::string serverAddress() {
    std::string server = cupsServer();
    return server.empty() || server[0] == '/' ? server : server + ":" + std::to_string(ippPort());
}

SpoolerRefusal serverUnreachable(const std::string& cause) {
    SpoolerRefusal refusal;
    refusal.reason = "el servidor de impresión en " + serverAddress() + " no responde";
    if (!cause.empty())
        refusal.reason += " (" + cause + ")";
    refusal.serverUnreachable = true;
    return refusal;
}

std::string failureCause() {
    const char* text = cupsLastErrorString();
    bool said = text != nullptr && *text != '\0' && std::string(text) != "Success";
    return said ? text : "sin respuesta";
}

SpoolerRefusal lastCupsRefusal() {
    SpoolerRefusal refusal;
    const char* text = cupsLastErrorString();
    refusal.reason = (text != nullptr && *text != '\0') ? text : ippErrorString(cupsLastError());
    return refusal;
}

// libcups says "service unavailable" when it cannot reach the server, and "internal
// error" (or nothing at all) when the connection failed under a request; a refusal by the server
// is an IPP error of the server's own.
bool failedOnTheWay(http_t* http) {
    ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status < IPP_STATUS_ERROR_BAD_REQUEST)
        return true;
    return status == IPP_STATUS_ERROR_INTERNAL && http != nullptr && httpError(http) != 0;
}

namespace {

SpoolerRefusal connectionLost(http_t* http, int systemError) {
    std::string cause = connectionCause(http != nullptr ? httpError(http) : 0);
    if (cause.empty())
        cause = connectionCause(systemError);
    SpoolerRefusal refusal;
    refusal.reason = "se perdió la conexión con el servidor de impresión en " + serverAddress();
    if (!cause.empty())
        refusal.reason += " (" + cause + ")";
    refusal.serverUnreachable = true;
    return refusal;
}

}  // namespace

SpoolerRefusal requestFailure(http_t* http, bool timedOut) {
    int systemError = errno;
    if (timedOut)
        return connectionLost(nullptr, ETIMEDOUT);
    return failedOnTheWay(http) ? connectionLost(http, systemError) : lastCupsRefusal();
}

SpoolerRefusal lookupFailure(http_t* http) {
    int systemError = errno;
    bool brokenConnection = http == nullptr || httpError(http) != 0;
    return brokenConnection || failedOnTheWay(http) ? connectionLost(http, systemError)
                                                    : lastCupsRefusal();
}

bool succeeded(ipp_status_t status) {
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace zorvik::platform::cups
