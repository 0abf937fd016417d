#pragma once

#include <QCheckBox>
#include <QListView>
#include <QWidget>

#include "app/window/element_list_model.h"
#include "app/window/summary_model.h"
#include "session/main_state.h"

namespace zorvik::window {

// The middle of the main window: "Mostrar por Orden de Compra", the summary list with one line
// per selected file, and in the distribution view the element list of the file chosen.
class SummaryPane : public QWidget {
    Q_OBJECT
  public:
    // Shows `state`'s summary and element lists, which it reads on demand.
    explicit SummaryPane(const MainState& state, QWidget* parent = nullptr);

    void showState(const MainState& state);
    void setBusy(bool busy);
    // The row of the summary line chosen; -1 for none.
    int chosenLine() const;

  signals:
    void purchaseOrderBoxClicked(bool checked);
    // An element chosen in the element list (-1: none).
    void elementChosen(int row);
    // Another summary line chosen, by the operator or by a refresh of the list.
    void chosenLineChanged();
    void lineDoubleClicked();

  private:
    SummaryModel summaryModel_;
    ElementListModel elementsModel_;
    QCheckBox* purchaseOrderCheck_;
    QListView* summaryList_;
    QListView* elementList_;
    bool busy_ = false;
};

}  // namespace zorvik::window
