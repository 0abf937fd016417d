/*
 * Builds the port dialog: one radio button per entry of kBatchPorts, grouped so that each button's
 * id is its list index, which chosenPort returns. The dialog only accepts or rejects; its owner
 * reads the chosen port afterwards and can call resetPort before showing it again.
 */
#include "app/window/batch_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"
#include "app/window/splash_window.h"
#include "tools/batch_script.h"

namespace zorvik::window {

namespace {
constexpr int kPortColumns = 4;
}

PortBatchWindow::PortBatchWindow(QWidget* parent)
    : QDialog(parent), portButtons_(named(new QButtonGroup(this), "portButtons")) {
    // OK first: it has the focus when the window opens, so Enter accepts the port shown.
    auto* okButton = named(new QPushButton("OK", this), "okButton");
    auto* cancelButton = named(new QPushButton("Cancel", this), "cancelButton");
    setObjectName("PortBatchWindow");
    setWindowTitle(QStringLiteral("Generador de  Archivos Bat"));
    auto* ports = new QGroupBox(QStringLiteral("Puerto: "), this);
    auto* grid = new QGridLayout(ports);
    for (int i = 0; i < static_cast<int>(kBatchPorts.size()); ++i) {
        auto* port = new QRadioButton(
            QString::fromUtf8(kBatchPorts[i].data(), static_cast<qsizetype>(kBatchPorts[i].size())),
            ports);
        portButtons_->addButton(port, i);
        // Four buttons per row: entry 5 goes to row 1, column 1.
        grid->addWidget(port, i / kPortColumns, i % kPortColumns);
    }
    // Runs after the loop, because button(0) is null until the first button has been added.
    resetPort();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Seleccione el Puerto de Impresión "), this));
    layout->addWidget(new QLabel(QStringLiteral("para el Archivo Bat"), this));
    layout->addWidget(ports);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Fixed to the size the layout asks for, so the window cannot be resized.
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void PortBatchWindow::resetPort() {
    portButtons_->button(0)->setChecked(true);
}

}  // namespace zorvik::window
