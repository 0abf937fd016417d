#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>

namespace zorvik::window {

// The batch-file generator window: the port to copy the job files to, OK and Cancel.
class PortBatchWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PortBatchWindow(QWidget* parent = nullptr);

    // The entry of the port list chosen (from 0: Lpt1 ... Com5); -1 for none.
    int chosenPort() const { return portButtons_->checkedId(); }
    // Lpt1, as the window offers itself.
    void resetPort();

  private:
    QButtonGroup* portButtons_;  // "Puerto: "
};

}  // namespace zorvik::window
