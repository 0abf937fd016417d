/*
 * Checks the small windows one at a time: SplashWindow::delay must wait the time it is given while
 * it still handles queued calls and timers, and must not wake the event dispatcher in a tight
 * loop. The splash and about windows must paint white margins, and the splash must be frameless
 * and carry its version label and pictures. The batch window's cancel button must hide it. Each
 * slot builds its own window on the stack, so no state passes from one test to the next.
 */
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QtTest>

#include "app/window/about_window.h"
#include "app/window/batch_window.h"
#include "app/window/splash_window.h"
#include "tests/app/window_children.h"

using zorvik::testing::childOf;
using zorvik::window::AboutWindow;
using zorvik::window::PortBatchWindow;
using zorvik::window::SplashWindow;

class SmallWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void delayWaitsHandlingEventsWithoutSpinning();
    void delayOfZeroHandlesPendingEventsOnce();
    void splashShowsTheVersionWithoutAFrame();
    void splashAndAboutWindowsAreWhite();
    void batchWindowCancelClosesIt();
};

// The 20 ms timer fires inside the 300 ms delay, so handled becomes true only if delay runs the
// event loop while it waits.
void SmallWindowsTest::delayWaitsHandlingEventsWithoutSpinning() {
    bool handled = false;
    QTimer::singleShot(20, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    // A polling loop wakes the event dispatcher thousands of times; a wait that sleeps until
    // its timer fires, a handful.
    int wakeUps = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    auto counting =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&wakeUps] { ++wakeUps; });
    SplashWindow::delay(300);
    QObject::disconnect(counting);
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(handled);
    // A loop that polls every few milliseconds over 300 ms would go far past 50 wake-ups, while a
    // sleeping wait stays well under it.
    QVERIFY2(wakeUps < 50, qPrintable(QString("woke up %1 times").arg(wakeUps)));
}

void SmallWindowsTest::delayOfZeroHandlesPendingEventsOnce() {
    bool handled = false;
    // A queued call waits in the event queue until the loop runs, so delay(0) must still process
    // pending events once instead of returning at once.
    QMetaObject::invokeMethod(
        this, [&handled] { handled = true; }, Qt::QueuedConnection);
    SplashWindow::delay(0);
    QVERIFY(handled);
}

void SmallWindowsTest::splashAndAboutWindowsAreWhite() {
    SplashWindow splash;
    AboutWindow about;
    for (QWidget* window : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&about)}) {
        QImage picture = window->grab().toImage();
        // The margin around the pictures shows the window's own background.
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(Qt::white));
    }
}

void SmallWindowsTest::splashShowsTheVersionWithoutAFrame() {
    SplashWindow splash;
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QStringList texts;
    for (QLabel* label : splash.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(QString::fromUtf8("Zorvik Versión 9.0   ")));
    QVERIFY(!splash.picture().isNull());
    QVERIFY(!splash.logo().isNull());
}

void SmallWindowsTest::batchWindowCancelClosesIt() {
    PortBatchWindow batch;
    QCOMPARE(batch.windowTitle(), QString("Generador de  Archivos Bat"));
    batch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&batch));
    // childOf ends the program if cancelButton is missing, so a renamed button stops the run with
    // that name instead of crashing on null.
    QTest::mouseClick(childOf<QPushButton>(&batch, "cancelButton"), Qt::LeftButton);
    QVERIFY(!batch.isVisible());
}

QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
