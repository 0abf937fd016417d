#include <QElapsedTimer>
#include <QtTest>
#include <ctime>

#include "app/window/batch_window.h"
#include "app/window/splash_window.h"

using zorvik::window::TForm3;
using zorvik::window::TForm4;

class SmallWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void delayWaitsHandlingEventsWithoutSpinning();
    void delayOfZeroHandlesPendingEventsOnce();
    void splashShowsTheVersionWithoutAFrame();
    void batchWindowCancelClosesIt();
};

void SmallWindowsTest::delayWaitsHandlingEventsWithoutSpinning() {
    bool handled = false;
    QTimer::singleShot(20, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    std::clock_t cpuBefore = std::clock();
    TForm4::Delay(300);
    double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(handled);
    // A polling loop would keep a core busy for the whole wait.
    QVERIFY2(cpuSeconds < 0.15, qPrintable(QString("used %1 s of processor").arg(cpuSeconds)));
}

void SmallWindowsTest::delayOfZeroHandlesPendingEventsOnce() {
    bool handled = false;
    QMetaObject::invokeMethod(
        this, [&handled] { handled = true; }, Qt::QueuedConnection);
    TForm4::Delay(0);
    QVERIFY(handled);
}

void SmallWindowsTest::splashShowsTheVersionWithoutAFrame() {
    TForm4 splash;
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QStringList texts;
    for (QLabel* label : splash.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(QString::fromUtf8("Zorvik Versión 9.0   ")));
    QVERIFY(!splash.Image1->pixmap().isNull());
    QVERIFY(!splash.Image2->pixmap().isNull());
}

void SmallWindowsTest::batchWindowCancelClosesIt() {
    TForm3 batch;
    QCOMPARE(batch.windowTitle(), QString("Generador de  Archivos Bat"));
    batch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&batch));
    QTest::mouseClick(batch.BitBtn1, Qt::LeftButton);
    QVERIFY(!batch.isVisible());
}

QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
