/*
 * Implements the terminal operator: messages and status lines go to stderr, each taken job goes to
 * the registered callback and, unless quiet, to stdout, and stop requests come from the platform's
 * stop-signal flags. followRun only stores a callback and an interval; stateChanged calls that
 * callback when at least the interval has passed since its last call.
 */
#include "app/cli/console_operator.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "app/cli/terminal_text.h"
#include "platform/stop_signals.h"
#include "session/purchase_orders.h"

namespace zorvik::cli {

void ConsoleOperator::showMessage(std::string_view text, MessageKind) {
    std::cerr << text << std::endl;
}

void ConsoleOperator::waitForLabelChange(std::string_view text) {
    std::cerr << text << std::endl;
    // No prompt when stdin is not a terminal, so a piped or scripted run never blocks at a change
    // of label stock.
    if (assumeYes_ || !::isatty(STDIN_FILENO))
        return;
    std::cerr << "Pulse Intro para continuar..." << std::flush;
    std::string ignored;
    std::getline(std::cin, ignored);  // a stop signal ends the wait too
    if (stopRequested())
        std::cerr << '\n';
}

void ConsoleOperator::jobTaken(const TakenJob& job) {
    // The callback runs before the quiet check, so a follower sees every job whether or not it is
    // listed.
    taken_(job);
    if (quiet_)
        return;
    // One line at a time, flushed: a script (or an operator after Ctrl-C) reads what went.
    std::string line;
    line.reserve(job.fileName.size() + job.title.size() + 16);
    appendEscapedControls(line, job.fileName);
    line += '\t';
    // A job that went to a port shows the port name in place of the numeric job id.
    line += job.port.empty() ? std::to_string(job.jobId) : job.port;
    line += '\t';
    appendEscapedControls(line, job.title);
    line += '\n';
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size())).flush();
}

bool ConsoleOperator::confirm(std::string_view question) {
    std::cerr << question << (force_ ? " Sí (--force)." : " No: use --force para imprimir igual.")
              << std::endl;
    return force_;
}

void ConsoleOperator::followRun(std::function<void()> follow, std::chrono::milliseconds interval) {
    follow_ = std::move(follow);
    followInterval_ = interval;
}

void ConsoleOperator::stateChanged() {
    auto now = std::chrono::steady_clock::now();
    // With an interval of 500 ms, calls at 0, 200 and 600 ms after a run of follow run it again
    // only at 600.
    if (!follow_ || now - lastFollowed_ < followInterval_)
        return;
    lastFollowed_ = now;
    follow_();
}

bool ConsoleOperator::stopRequested() {
    return platform::stopSignalReceived();
}

bool ConsoleOperator::stopAtOnceRequested() {
    return platform::stopAtOnceReceived();
}

void ConsoleOperator::showStatus(std::string_view text) {
    // The window's "wait a moment" while it looks for purchase orders says nothing here.
    if (!text.empty() && text != kScanningForOrders)
        std::cerr << text << std::endl;
}

}  // namespace zorvik::cli
