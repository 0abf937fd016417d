#pragma once

#include <QLabel>

namespace zorvik::window {

// A one-line label that keeps its whole text but shows it shortened in the middle ("/home/…/x")
// when it does not fit; the whole text is its tool tip.
class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateShownText();

    QString fullText_;
};

}  // namespace zorvik::window
