/*
 * A row of two check boxes and a red style caption for the distribution view. showView writes the
 * whole DistributionView into them, while byStoreClicked and byStyleClicked report only the
 * operator's clicks, since QCheckBox::clicked is not emitted by setChecked.
 */
#include "app/window/distribution_boxes.h"

#include <QHBoxLayout>

#include "app/window/pane_widgets.h"

namespace zorvik::window {

DistributionBoxes::DistributionBoxes(QWidget* parent)
    : QWidget(parent),
      printByStoreCheck_(named(new QCheckBox("Imp. por Tienda", this), "printByStoreCheck")),
      printByStyleCheck_(named(new QCheckBox("Imp. por Estilo", this), "printByStyleCheck")),
      styleCaption_(named(new QLabel("ESTILO:", this), "styleCaption")) {
    styleCaption_->setStyleSheet("color: red; font-weight: bold;");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(printByStoreCheck_);
    layout->addWidget(printByStyleCheck_);
    layout->addWidget(styleCaption_);
    connect(printByStoreCheck_, &QCheckBox::clicked, this, &DistributionBoxes::byStoreClicked);
    connect(printByStyleCheck_, &QCheckBox::clicked, this, &DistributionBoxes::byStyleClicked);
}

void DistributionBoxes::showView(const DistributionView& view) {
    styleCaption_->setText(fromJobText(view.styleLabelText));
    setVisibleIfChanged(styleCaption_, view.styleLabelVisible);
    // The checked state is set on each box, whether it ends up visible or hidden.
    printByStoreCheck_->setChecked(view.byStoreChecked);
    setVisibleIfChanged(printByStoreCheck_, view.byStoreVisible);
    printByStyleCheck_->setChecked(view.byStyleChecked);
    setVisibleIfChanged(printByStyleCheck_, view.byStyleVisible);
}

void DistributionBoxes::setBusy(bool busy) {
    printByStoreCheck_->setEnabled(!busy);
    printByStyleCheck_->setEnabled(!busy);
}

}  // namespace zorvik::window
