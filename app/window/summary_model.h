#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QStyledItemDelegate>

#include "jobs/summary_list.h"

namespace zorvik::window {

inline const QColor kSameLabelColour(0, 128, 0);    // green: the next line uses the same stock
inline const QColor kLabelChangeColour(255, 0, 0);  // red: the label stock changes after it

// A summary line as the operator reads it: the job text converted from Windows-1252, the file
// name as the file system spells it.
QString displaySummaryLine(const SummaryEntry& entry);

// The summary list of the state, read on demand: only the rows on screen are converted, so a
// refresh of thousands of lines costs one reset.
class SummaryModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit SummaryModel(const SummaryList& list, QObject* parent = nullptr);

    // The list changed: views read it afresh.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const SummaryList& list_;
};

// Draws each summary line from the top left of its cell in its colour.
class SummaryLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        drawLine(painter, option, index);
    }

  private:
    void drawLine(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const;
};

}  // namespace zorvik::window
