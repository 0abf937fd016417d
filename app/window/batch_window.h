#pragma once

#include <QDialog>
#include <QPushButton>

namespace zorvik::window {

// The batch-file generator window. For now it holds only its Cancel button, which closes it.
class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    QPushButton* BitBtn1;  // Cancel
};

}  // namespace zorvik::window
