/*
 * Builds the frameless splash window and the helpers it shares with the about window. These give a
 * white background, a grid with the tall picture down the left and the logo, caption, web address
 * and notice line stacked on the right, and placement in the middle of the screen.
 * SplashWindow::delay keeps the splash up for a set time while the program's events still run.
 */
#include "app/window/splash_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QScreen>
#include <QTimer>

#include "app/window/pane_widgets.h"
#include "app/window/pictures.h"
#include "app/window/web_address.h"

namespace zorvik::window {

QLabel* makeVersionCaption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    QFont font("DejaVu Serif", 22, QFont::Bold, true);
    caption->setFont(font);
    caption->setStyleSheet("color: rgb(0, 0, 128);");
    return caption;
}

void layOutBrandWindow(QWidget* window, QLabel* picture, QLabel* logo, const QString& caption,
                       QWidget* webAddress, QWidget* noticeLine) {
    auto* layout = new QGridLayout(window);
    // The picture spans rows 0 to 3 of column 0. Column 1's stretch takes any extra width.
    layout->addWidget(picture, 0, 0, 4, 1);
    layout->addWidget(logo, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(makeVersionCaption(caption, window), 1, 1);
    layout->addWidget(webAddress, 2, 1);
    layout->addWidget(noticeLine, 3, 1);
    layout->setColumnStretch(1, 1);
}

void paintWhite(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    // A plain QWidget paints its palette's Window colour only when auto-fill is on.
    window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(named(new QLabel(this), "picture")),
      logo_(named(new QLabel(this), "logo")) {
    setObjectName("SplashWindow");
    paintWhite(this);
    picture_->setPixmap(tallPicture());
    logo_->setPixmap(logoPicture());
    layOutBrandWindow(this, picture_, logo_, QString::fromUtf8("Zorvik Versión 9.0   "),
                      named(new QLabel(" " + kWebAddress, this), "webAddress"),
                      named(new QLabel(" " + kNoticeLine, this), "noticeLine"));
    // The size is fixed only after the layout is complete, and before centreOnScreen, which needs
    // the final frame size.
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void SplashWindow::delay(int ms) {
    QElapsedTimer clock;
    clock.start();
    // Processing events once lets the splash paint even when ms is zero or negative.
    QCoreApplication::processEvents();
    // The remaining time is recomputed after each wait, so a timer that ends early is followed by
    // another wait. For ms 2000 with 5 already spent, the first wait is 1995.
    for (qint64 left = ms - clock.elapsed(); left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace zorvik::window
