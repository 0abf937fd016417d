#pragma once

#include <QLabel>
#include <QWidget>

namespace zorvik::window {

// The splash window: no frame, white, centred; pictures, version, web address, notice line.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Returns once `ms` milliseconds have passed, handling the program's events meanwhile. It
    // waits for events instead of polling, so the processor stays free.
    static void delay(int ms);

    // The pictures shown.
    QPixmap picture() const { return picture_->pixmap(); }
    QPixmap logo() const { return logo_->pixmap(); }

  private:
    QLabel* picture_;  // the tall picture
    QLabel* logo_;
};

// The "Zorvik Versión 9.0" caption of the splash and about windows: large bold italic navy.
QLabel* makeVersionCaption(const QString& text, QWidget* parent);

// The common face of the splash and about windows: the tall picture at the left, the logo at the
// top right, then the version caption, the web address and the notice line.
void layOutBrandWindow(QWidget* window, QLabel* picture, QLabel* logo, const QString& caption,
                       QWidget* webAddress, QWidget* noticeLine);

// Gives a window a white background.
void paintWhite(QWidget* window);

// Puts a top-level window in the middle of its screen.
void centreOnScreen(QWidget* window);

}  // namespace zorvik::window
