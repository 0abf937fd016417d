/*
 * Small helpers shared by the panes. They convert job bytes and paths to QString, build common
 * widgets, and update lists and visibility only when something differs. That way repeated
 * refreshes leave the current selection and the layout alone.
 */
#include "app/window/pane_widgets.h"

#include <QFile>

#include "jobs/cp1252.h"

namespace zorvik::window {

QString fromJobText(const std::string& bytes) {
    return QString::fromStdString(textForDisplay(bytes));
}

QString fromPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

QLabel* boldCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("font-weight: bold;");
    return label;
}

QListView* fileListView(QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QListView(parent);
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

void framePane(QFrame* pane) {
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setMouseTracking(true);
}

// The texts are compared first because clear() would drop the current item and the selection even
// when the contents are unchanged.
void showItems(QListWidget* list, const QStringList& items) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    if (items != shown) {
        list->clear();
        list->addItems(items);
    }
}

void setVisibleIfChanged(QWidget* widget, bool visible) {
    // isVisibleTo(parent) reads the widget's own shown or hidden flag rather than whether it is on
    // screen. This makes it correct before the pane itself is shown.
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

}  // namespace zorvik::window
