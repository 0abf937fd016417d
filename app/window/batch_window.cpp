#include "app/window/batch_window.h"

#include <QHBoxLayout>

#include "app/window/splash_window.h"

namespace zorvik::window {

TForm3::TForm3(QWidget* parent) : QDialog(parent), BitBtn1(new QPushButton("Cancel", this)) {
    setObjectName("TForm3");
    setWindowTitle(QStringLiteral("Generador de  Archivos Bat"));
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(320, 120);
    centreOnScreen(this);
}

}  // namespace zorvik::window
