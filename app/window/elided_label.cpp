/*
 * Keeps the full text and redraws a middle-shortened copy whenever the text or the label's width
 * changes.
 */
#include "app/window/elided_label.h"

#include <QFontMetrics>

namespace zorvik::window {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // The ignored horizontal policy lets the layout shrink the label below the width of its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == fullText_)
        return;
    fullText_ = text;
    setToolTip(text);
    updateShownText();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::updateShownText() {
    // contentsRect leaves out the margins, so the shortened text fits inside them.
    int room = contentsRect().width();
    setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, room));
}

}  // namespace zorvik::window
