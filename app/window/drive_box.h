#pragma once

#include <QComboBox>

namespace zorvik::window {

// A combo box that says when its list is about to open, so that its entries can be read afresh.
class DriveBox : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit aboutToShowPopup();
        QComboBox::showPopup();
    }

  signals:
    void aboutToShowPopup();
};

}  // namespace zorvik::window
