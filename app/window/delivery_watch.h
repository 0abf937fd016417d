#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include "platform/spooler.h"
#include "print/delivery_tracker.h"

namespace zorvik::window {

// Follows the jobs of the window's runs until each has reached the printer or ended without it,
// asking the print server every few seconds off the window's thread, so that a slow server never
// freezes the window.
class DeliveryWatch : public QObject {
    Q_OBJECT
  public:
    DeliveryWatch(platform::SpoolerFactory makeSpooler, int intervalMs, QObject* parent = nullptr);
    ~DeliveryWatch() override;

    void add(const TakenJob& job);
    const DeliveryTracker& tracker() const { return tracker_; }
    // Forgets every job followed so far.
    void clear();

  signals:
    // The jobs' states were read again.
    void changed();

  private:
    void check();
    void checked();

    platform::SpoolerFactory makeSpooler_;
    DeliveryTracker tracker_;
    QTimer timer_;
    QFutureWatcher<DeliveryTracker> reading_;
};

}  // namespace zorvik::window
