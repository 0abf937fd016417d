/*
 * Turns the state's summary list into coloured rows for a Qt list view. SummaryModel reads the
 * list through a reference and converts a line only when a view asks for its text, so refresh must
 * follow every change to the list. SummaryLineDelegate paints the cell's panel, then that text in
 * the row's colour.
 */
#include "app/window/summary_model.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

#include "jobs/cp1252.h"

namespace zorvik::window {

namespace {

QString fromJobText(std::string_view bytes) {
    return QString::fromStdString(textForDisplay(bytes));
}

// Where the file name starts: after the label type (one character, or none when line 1 of the
// file was empty) and "   ,  ".
std::size_t fileNameStart(const SummaryEntry& entry) {
    // Tries offset 7 (a one-character type) before 6 (no type), the six being "   ,  ". For
    // example, in "E   ,  A.001" the name "A.001" matches at 7.
    for (std::size_t typeLength : {1u, 0u}) {
        std::size_t start = typeLength + 6;
        if (entry.line.compare(start, entry.fileName.size(), entry.fileName) == 0)
            return start;
    }
    return std::string::npos;
}

}  // namespace

QString displaySummaryLine(const SummaryEntry& entry) {
    std::size_t start = fileNameStart(entry);
    // With no file name, or no match at either offset, the whole line is converted in one piece.
    if (entry.fileName.empty() || start == std::string::npos)
        return fromJobText(entry.line);
    std::string_view line = entry.line;
    // Otherwise the line is converted in three pieces, split at the start and end of the file
    // name.
    return fromJobText(line.substr(0, start)) + fromJobText(entry.fileName) +
           fromJobText(line.substr(start + entry.fileName.size()));
}

SummaryModel::SummaryModel(const SummaryList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

void SummaryModel::refresh() {
    // Nothing happens between begin and end. The list is read through the reference, so the reset
    // only makes views drop their rows and ask for them again.
    beginResetModel();
    endResetModel();
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    // Rows past the list's end give an empty value, which can happen when the list shrank before
    // refresh was called.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= list_.size())
        return {};
    std::size_t row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return displaySummaryLine(list_[row]);
    if (role == Qt::ForegroundRole) {
        return list_.endsLabelRun(row) ? kLabelChangeColour : kSameLabelColour;
    }
    return {};
}

void SummaryLineDelegate::drawLine(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Falls back to the application style when the option has no widget.
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    // save and restore keep this font and pen from reaching the next cell drawn with the same
    // painter.
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace zorvik::window
