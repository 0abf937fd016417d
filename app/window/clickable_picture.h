#pragma once

#include <QLabel>

namespace zorvik::window {

// A picture that the operator clicks or double-clicks.
class ClickablePicture : public QLabel {
    Q_OBJECT
  public:
    explicit ClickablePicture(const QPixmap& picture, QWidget* parent = nullptr);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zorvik::window
