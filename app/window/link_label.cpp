/*
 * A QLabel that looks like a link: underlined, with a pointing-hand cursor and a colour kept in
 * colour_ and applied through the palette's window-text role. It emits clicked on a left-button
 * press and mouseMoved on every move over it, and leaves choosing the colour to the window.
 */
#include "app/window/link_label.h"

#include <QMouseEvent>

namespace zorvik::window {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColour(kRestColour);
}

void LinkLabel::setTextColour(const QColor& colour) {
    colour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The press is still passed on to QLabel after clicked is emitted.
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    event->accept();  // the panel behind must not see it and turn the link back
}

}  // namespace zorvik::window
