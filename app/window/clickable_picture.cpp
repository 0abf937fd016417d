/*
 * A label that shows a picture at its exact size with a pointing cursor and turns left-button
 * presses and double-clicks into signals.
 */
#include "app/window/clickable_picture.h"

#include <QMouseEvent>

namespace zorvik::window {

ClickablePicture::ClickablePicture(const QPixmap& picture, QWidget* parent) : QLabel(parent) {
    setPixmap(picture);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(picture.size());
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The base handler runs for every button, so the label's own handling of the event is
    // unchanged.
    QLabel::mousePressEvent(event);
}

void ClickablePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace zorvik::window
