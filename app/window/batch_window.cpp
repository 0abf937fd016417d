#include "app/window/batch_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/window/splash_window.h"
#include "tools/batch_script.h"

namespace zorvik::window {

namespace {
constexpr int kPortColumns = 4;
}

PortBatchWindow::PortBatchWindow(QWidget* parent)
    : QDialog(parent),
      RadioGroup1(new QButtonGroup(this)),
      BitBtn2(new QPushButton("OK", this)),
      BitBtn1(new QPushButton("Cancel", this)) {
    setObjectName("PortBatchWindow");
    setWindowTitle(QStringLiteral("Generador de  Archivos Bat"));
    auto* ports = new QGroupBox(QStringLiteral("Puerto: "), this);
    auto* grid = new QGridLayout(ports);
    for (int i = 0; i < static_cast<int>(kBatchPorts.size()); ++i) {
        auto* port = new QRadioButton(
            QString::fromUtf8(kBatchPorts[i].data(), static_cast<qsizetype>(kBatchPorts[i].size())),
            ports);
        RadioGroup1->addButton(port, i);
        grid->addWidget(port, i / kPortColumns, i % kPortColumns);
    }
    resetPort();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Seleccione el Puerto de Impresión "), this));
    layout->addWidget(new QLabel(QStringLiteral("para el Archivo Bat"), this));
    layout->addWidget(ports);
    layout->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void PortBatchWindow::resetPort() {
    RadioGroup1->button(0)->setChecked(true);
}

}  // namespace zorvik::window
