#include "platform/cups_support.h"

#include <cerrno>
#include <cstring>

namespace zorvik::platform::cups {

Http connectToServer(SpoolerRefusal& refusal) {
    constexpr int kConnectTimeoutMs = 5000;  // an unreachable server must not hold a run long
    constexpr int kAnyAddressFamily = 0;     // IPv4, IPv6 or a local socket, as the name says
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, kAnyAddressFamily,
                                cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
    if (http == nullptr) {
        refusal = serverUnreachable(std::strerror(errno));
        return Http(http);
    }
    // A server that takes the connection and then never answers must not hold anyone forever:
    // a request with no answer for this long fails.
    constexpr double kAnswerTimeoutSeconds = 10.0;
    httpSetTimeout(
        http, kAnswerTimeoutSeconds, [](http_t*, void*) { return 0; }, nullptr);
    return Http(http);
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

bool succeeded(ipp_status_t status) {
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace zorvik::platform::cups
