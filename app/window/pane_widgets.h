#pragma once

#include <QAbstractItemModel>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSizePolicy>
#include <filesystem>
#include <string>

namespace zorvik::window {

// Job text (Windows-1252 bytes) as the operator reads it, control characters escaped.
QString fromJobText(const std::string& bytes);

// A path as the file system spells it.
QString fromPath(const std::filesystem::path& path);

// A bold caption before a value or a list.
QLabel* boldCaption(const QString& text, QWidget* parent);

// A read-only list of names over `model`.
QListView* fileListView(QAbstractItemModel* model, QWidget* parent);

// Gives a pane the sunken panel frame of the main window and follows the mouse over it.
void framePane(QFrame* pane);

// A widget that keeps its place in the layout while hidden, so nothing moves when it shows.
template <typename Widget>
Widget* keepPlace(Widget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// Puts `items` in `list` when it holds other texts, keeping its choice when it holds the same.
void showItems(QListWidget* list, const QStringList& items);

// Shows or hides a widget, leaving it alone when it already is so.
void setVisibleIfChanged(QWidget* widget, bool visible);

// Widgets that a pane builds carry their member's name, for the tests to find them.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace zorvik::window
