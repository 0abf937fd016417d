#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "distribution/distribution_view.h"

namespace zorvik::window {

// The boxes of the distribution view: "Imp. por Tienda", "Imp. por Estilo" and the style of the
// file chosen.
class DistributionBoxes : public QWidget {
    Q_OBJECT
  public:
    explicit DistributionBoxes(QWidget* parent = nullptr);

    void showView(const DistributionView& view);
    void setBusy(bool busy);

  signals:
    void byStoreClicked(bool checked);
    void byStyleClicked(bool checked);

  private:
    QCheckBox* printByStoreCheck_;
    QCheckBox* printByStyleCheck_;
    QLabel* styleCaption_;
};

}  // namespace zorvik::window
