#include "app/window/about_window.h"

#include <QGridLayout>

#include "app/window/web_address.h"

namespace zorvik::window {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)),
      Image2(new QLabel(this)),
      Label3(new LinkLabel(" " + kWebAddress, this)),
      Label4(new QLabel(" " + kNoticeLine, this)) {
    setObjectName("TForm2");
    setWindowTitle(QStringLiteral(" Acerca de Zorvik v 9.0"));
    setStyleSheet("TForm2 { background: white; }");
    auto* layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0, 4, 1);
    layout->addWidget(Image2, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(makeVersionCaption(QString::fromUtf8("Zorvik Versión 9.0  "), this), 1, 1);
    layout->addWidget(Label3, 2, 1);
    layout->addWidget(Label4, 3, 1);
    layout->setColumnStretch(1, 1);
    connect(Label3, &LinkLabel::clicked, this, &TForm2::Label3Click);
    FormCreate();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void TForm2::FormCreate() {
    splash_ = std::make_unique<TForm4>();
    splash_->ensurePolished();
    Image1->setPixmap(splash_->Image1->pixmap());
    Image2->setPixmap(splash_->Image2->pixmap());
}

void TForm2::Label3Click() {
    openWebAddress();
}

}  // namespace zorvik::window
