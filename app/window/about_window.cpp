/*
 * Builds the about window from the shared brand layout, with pictures borrowed from a hidden
 * splash window and a link that opens the web address.
 */
#include "app/window/about_window.h"

#include "app/window/pane_widgets.h"
#include "app/window/web_address.h"

namespace zorvik::window {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picture_(named(new QLabel(this), "picture")),
      logo_(named(new QLabel(this), "logo")),
      webAddressLink_(named(new LinkLabel(" " + kWebAddress, this), "webAddressLink")) {
    setObjectName("AboutWindow");
    setWindowTitle(QStringLiteral(" Acerca de Zorvik v 9.0"));
    paintWhite(this);
    layOutBrandWindow(this, picture_, logo_, QString::fromUtf8("Zorvik Versión 9.0  "),
                      webAddressLink_, named(new QLabel(" " + kNoticeLine, this), "noticeLine"));
    connect(webAddressLink_, &LinkLabel::clicked, this, &AboutWindow::visitWebAddress);
    // Pictures are set before the size is fixed, so sizeHint counts them.
    takeSplashPictures();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void AboutWindow::takeSplashPictures() {
    splash_ = std::make_unique<SplashWindow>();
    // The splash is never shown, so ensurePolished applies its style before its pictures are read.
    splash_->ensurePolished();
    picture_->setPixmap(splash_->picture());
    logo_->setPixmap(splash_->logo());
}

void AboutWindow::visitWebAddress() {
    openWebAddress();
}

}  // namespace zorvik::window
