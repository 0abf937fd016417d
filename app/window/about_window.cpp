#include "app/window/about_window.h"

#include "app/window/web_address.h"

namespace zorvik::window {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picture(new QLabel(this)),
      logo(new QLabel(this)),
      webAddress(new LinkLabel(" " + kWebAddress, this)),
      noticeLine(new QLabel(" " + kNoticeLine, this)) {
    setObjectName("AboutWindow");
    setWindowTitle(QStringLiteral(" Acerca de Zorvik v 9.0"));
    paintWhite(this);
    layOutBrandWindow(this, picture, logo, QString::fromUtf8("Zorvik Versión 9.0  "), webAddress,
                      noticeLine);
    connect(webAddress, &LinkLabel::clicked, this, &AboutWindow::visitWebAddress);
    takeSplashPictures();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void AboutWindow::takeSplashPictures() {
    splash_ = std::make_unique<SplashWindow>();
    splash_->ensurePolished();
    picture->setPixmap(splash_->picture->pixmap());
    logo->setPixmap(splash_->logo->pixmap());
}

void AboutWindow::visitWebAddress() {
    openWebAddress();
}

}  // namespace zorvik::window
