/*
 * Builds the main window's middle pane over two models that read the state's summary and element
 * lists in place. showState re-reads both lists and copies the state's purchase-order box and
 * chosen element into the widgets. It blocks the pane's own signals while doing so, so that only
 * the operator's actions emit purchaseOrderBoxClicked, elementChosen, chosenLineChanged and
 * lineDoubleClicked. setBusy keeps the box disabled across later calls to showState.
 */
#include "app/window/summary_pane.h"

#include <QFontDatabase>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"

namespace zorvik::window {

// The header declares the models before the widgets, so both models exist before fileListView is
// given their addresses.
SummaryPane::SummaryPane(const MainState& state, QWidget* parent)
    : QWidget(parent),
      summaryModel_(state.summary),
      elementsModel_(state.distribution.elements),
      purchaseOrderCheck_(
          named(new QCheckBox("Mostrar por Orden de Compra", this), "purchaseOrderCheck")),
      summaryList_(named(fileListView(&summaryModel_, this), "summaryList")),
      elementList_(named(fileListView(&elementsModel_, this), "elementList")) {
    // A fixed-pitch font for both the heading and the summary list keeps the heading's words above
    // the columns of the summary lines.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* heading = new QLabel("  Tipo   -   Nombre  -  Cantidad   -   SKU/OC  ", this);
    heading->setFont(fixed);
    heading->setStyleSheet("background: rgb(0, 0, 128); color: white;");
    summaryList_->setFont(fixed);
    summaryList_->setItemDelegate(new SummaryLineDelegate(summaryList_));
    summaryList_->setSelectionMode(QAbstractItemView::SingleSelection);
    elementList_->setFixedHeight(130);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(purchaseOrderCheck_);
    layout->addSpacing(6);
    layout->addWidget(heading);
    // Stretch factor 1 gives the summary list all spare height; the element list keeps its fixed
    // 130 pixels.
    layout->addWidget(summaryList_, 1);
    layout->addWidget(elementList_);

    connect(purchaseOrderCheck_, &QCheckBox::clicked, this, &SummaryPane::purchaseOrderBoxClicked);
    // An element list with no current row emits -1.
    connect(elementList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit elementChosen(current.row()); });
    connect(summaryList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SummaryPane::chosenLineChanged);
    connect(summaryList_, &QListView::doubleClicked, this, &SummaryPane::lineDoubleClicked);
}

void SummaryPane::showState(const MainState& state) {
    // The blocker also stops the signals relayed from the lists, which setCurrentIndex and the
    // model resets would otherwise fire.
    QSignalBlocker quiet(this);  // showing the state is no choice of the operator
    summaryModel_.refresh();
    const DistributionView& view = state.distribution;
    setVisibleIfChanged(elementList_, state.mode == BrowsingMode::Distribution);
    purchaseOrderCheck_->setChecked(state.orders.checked);
    // Ands in busy_ so that a refresh during a run does not re-enable the box.
    purchaseOrderCheck_->setEnabled(state.orders.enabled && !busy_);
    setVisibleIfChanged(purchaseOrderCheck_, !view.hidesPurchaseOrderBox());
    elementsModel_.refresh();
    // chosenElement counts from 1 and rows count from 0. No element gives -1, whose invalid index
    // clears the current row.
    int row = view.chosenElement ? static_cast<int>(*view.chosenElement) - 1 : -1;
    if (elementList_->currentIndex().row() != row)
        elementList_->setCurrentIndex(elementsModel_.index(row));
}

void SummaryPane::setBusy(bool busy) {
    busy_ = busy;
    // Enables the box even when the state disables it, until the next showState.
    purchaseOrderCheck_->setEnabled(!busy);
}

int SummaryPane::chosenLine() const {
    return summaryList_->currentIndex().row();
}

}  // namespace zorvik::window
