#include "app/window/about_window.h"

#include "app/window/web_address.h"

namespace zorvik::window {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)),
      Image2(new QLabel(this)),
      Label3(new LinkLabel(" " + kWebAddress, this)),
      Label4(new QLabel(" " + kNoticeLine, this)) {
    setObjectName("AboutWindow");
    setWindowTitle(QStringLiteral(" Acerca de Zorvik v 9.0"));
    paintWhite(this);
    layOutBrandWindow(this, Image1, Image2, QString::fromUtf8("Zorvik Versión 9.0  "), Label3,
                      Label4);
    connect(Label3, &LinkLabel::clicked, this, &AboutWindow::Label3Click);
    FormCreate();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void AboutWindow::FormCreate() {
    splash_ = std::make_unique<SplashWindow>();
    splash_->ensurePolished();
    Image1->setPixmap(splash_->Image1->pixmap());
    Image2->setPixmap(splash_->Image2->pixmap());
}

void AboutWindow::Label3Click() {
    openWebAddress();
}

}  // namespace zorvik::window
