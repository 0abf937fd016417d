#include "app/window/delivery_watch.h"

#include <QtConcurrent/QtConcurrentRun>

namespace zorvik::window {

DeliveryWatch::DeliveryWatch(platform::SpoolerFactory makeSpooler, int intervalMs, QObject* parent)
    : QObject(parent), makeSpooler_(std::move(makeSpooler)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &DeliveryWatch::check);
    connect(&reading_, &QFutureWatcher<DeliveryTracker>::finished, this, &DeliveryWatch::checked);
}

DeliveryWatch::~DeliveryWatch() {
    reading_.waitForFinished();
}

void DeliveryWatch::add(const TakenJob& job) {
    tracker_.add(job);
    if (!makeSpooler_)
        return;
    if (!timer_.isActive())
        timer_.start();
    // Looked at again as jobs go out (one reading at a time): a server that keeps few finished
    // jobs forgets each soon after it ends.
    check();
}

void DeliveryWatch::clear() {
    tracker_.clear();
    timer_.stop();
    emit changed();
}

void DeliveryWatch::check() {
    if (reading_.isRunning())
        return;
    // A copy is read on a worker thread with a spooler of its own (libcups keeps its state per
    // thread); its states come back to the window's copy.
    reading_.setFuture(QtConcurrent::run([copy = tracker_, make = makeSpooler_]() mutable {
        std::unique_ptr<platform::Spooler> spooler = make();
        copy.setRecordsHistory(false);  // the window's own copy writes what it learns
        copy.update(*spooler);
        return copy;
    }));
}

void DeliveryWatch::checked() {
    tracker_.takeStatesFrom(reading_.result());
    if (tracker_.total() == 0)
        return;
    if (tracker_.allFinished())
        timer_.stop();
    emit changed();
}

}  // namespace zorvik::window
