/*
 * Sends one raw job by setting the title, opening the channel (retrying while the refusal reports
 * a full queue), writing the text, a form feed and closing. Every failure goes through refused,
 * which takes the channel's reason, or a default when it is empty, and aborts the channel.
 */
#include "print/job_sender.h"

#include <algorithm>
#include <chrono>

#include "jobs/cp1252.h"
#include "platform/pause.h"

namespace zorvik {

namespace {

constexpr int kFirstPauseMs = 50;
constexpr int kLongestPauseMs = 2000;
constexpr auto kLongestWait = std::chrono::minutes(30);

constexpr const char* kWaitingForQueue =
    "La cola de la impresora está llena: esperando a que acepte más trabajos...";

SendResult refused(TRAWPrinter& channel) {
    SendResult result{false, channel.lastRefusal().reason};
    if (result.refusal.empty())
        result.refusal = "el trabajo no fue aceptado";
    channel.Abort();
    return result;
}

// Opens the channel, waiting while the queue is full.
bool openWaitingForRoom(TRAWPrinter& channel, Operator& op) {
    auto giveUpAt = std::chrono::steady_clock::now() + kLongestWait;
    int pauseMs = kFirstPauseMs;
    bool waited = false;
    bool opened = channel.Open();
    while (!opened && channel.lastRefusal().queueFull &&
           std::chrono::steady_clock::now() < giveUpAt) {
        // The status is shown only on the first wait, and is cleared after the loop only if it was
        // shown.
        if (!waited)
            op.showStatus(kWaitingForQueue);
        waited = true;
        // Runs on each pass, so the operator side hears of every retry even though the text stays
        // the same.
        op.stateChanged();
        platform::pauseMilliseconds(pauseMs);
        // Pauses double up to a cap: 50, 100, 200, 400, 800, 1600, 2000, 2000 ms, until an open
        // succeeds or thirty minutes have passed.
        pauseMs = std::min(pauseMs * 2, kLongestPauseMs);
        opened = channel.Open();
    }
    if (waited)
        op.showStatus("");
    return opened;
}

}  // namespace

SendResult sendJob(TRAWPrinter& channel, const std::string& title, const std::string& text,
                   Operator& op) {
    channel.SetDocumentTitle(title);
    if (!openWaitingForRoom(channel, op))
        return refused(channel);
    // Short-circuits, so a failed write skips the form feed and the close. The job is then aborted
    // rather than left half sent.
    if (!channel.WriteText(text) || !channel.FormFeed() || !channel.Close()) {
        return refused(channel);
    }
    return {true, ""};
}

std::string refusalMessage(const std::string& fileName, const std::string& printerName,
                           const std::string& reason) {
    // Only the file name is converted from CP1252 to UTF-8; the printer name and the reason are
    // inserted as they are.
    return "No se pudo imprimir el archivo " + cp1252ToUtf8(fileName) + " en la impresora " +
           printerName + ": " + reason;
}

}  // namespace zorvik
