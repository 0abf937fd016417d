#pragma once

#include <QColor>
#include <QLabel>

namespace zorvik::window {

// A label that acts as a link: it reports clicks and the mouse moving over it, and shows its
// text in the colour that the window gives it.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    static inline const QColor kHoverColour{0, 0, 255};
    static inline const QColor kRestColour{0, 0, 128};

    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    void setTextColour(const QColor& colour);
    QColor textColour() const { return colour_; }

  signals:
    void clicked();
    void mouseMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace zorvik::window
