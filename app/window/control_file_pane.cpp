/*
 * Shows the header of the folder's control file as six caption and value pairs on a grid, beside
 * the control-file list and the print icon. showControlFile copies a ControlFileView into the
 * labels and the list and shows or hides the icon with its caption; the icon's click becomes
 * printRequested.
 */
#include "app/window/control_file_pane.h"

#include <QGridLayout>

#include "app/window/pane_widgets.h"
#include "app/window/pictures.h"

namespace zorvik::window {

namespace {

// A value label: dark blue, at least 110 pixels wide, and selectable with the mouse so the
// operator can copy the text.
QLabel* headerValue(QWidget* parent, const char* name) {
    auto* label = named(new QLabel(parent), name);
    label->setMinimumWidth(110);
    label->setStyleSheet("color: rgb(0, 0, 128);");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ControlFilePane::ControlFilePane(QWidget* parent)
    : QFrame(parent),
      customerValue_(headerValue(this, "customerValue")),
      supplierValue_(headerValue(this, "supplierValue")),
      confirmationValue_(headerValue(this, "confirmationValue")),
      dateValue_(headerValue(this, "dateValue")),
      labelsValue_(headerValue(this, "labelsValue")),
      printerLanguageValue_(headerValue(this, "printerLanguageValue")),
      controlFileList_(named(fileListView(&controlFilesModel_, this), "controlFileList")),
      printControlFileIcon_(
          named(keepPlace(new ClickablePicture(printIcon(), this)), "printControlFileIcon")),
      controlFileCaption_(
          named(keepPlace(new QLabel("Archivo de Control", this)), "controlFileCaption")) {
    framePane(this);
    controlFileList_->setFixedSize(170, 44);
    printControlFileIcon_->setToolTip("Imprimir Archivo de Control");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    const std::pair<const char*, QLabel*> values[] = {
        {"Cliente No:", customerValue_},    {"Proveedor:", supplierValue_},
        {"# Confirm:", confirmationValue_}, {"Fecha:", dateValue_},
        {"Etiquetas:", labelsValue_},       {"Impresora:", printerLanguageValue_},
    };
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        // Pairs go two per row, each using a caption column and a value column: entry 3 ("Fecha:")
        // lands in row 1, columns 2 and 3.
        int column = (i % 2) * 2;
        layout->addWidget(boldCaption(values[i].first, this), row, column);
        layout->addWidget(values[i].second, row, column + 1);
        // Only value columns stretch, so captions keep their natural width.
        layout->setColumnStretch(column + 1, 1);
    }
    layout->setVerticalSpacing(2);
    // The control-file block starts at column 4, to the right of the two pair columns.
    layout->addWidget(boldCaption("Archivo de Control:", this), 0, 4);
    // The list, icon and caption each span rows 1 and 2.
    layout->addWidget(controlFileList_, 1, 4, 2, 1);
    layout->addWidget(printControlFileIcon_, 1, 5, 2, 1);
    layout->addWidget(controlFileCaption_, 1, 6, 2, 1);

    connect(printControlFileIcon_, &ClickablePicture::clicked, this,
            &ControlFilePane::printRequested);
}

void ControlFilePane::showControlFile(const ControlFileView& control,
                                      const std::vector<std::string>& controlFileNames) {
    // setNames resets the list only when the names differ, so an unchanged list keeps its
    // selection.
    controlFilesModel_.setNames(controlFileNames);
    const HeaderPanel& header = control.header;
    customerValue_->setText(fromJobText(header.customer));
    supplierValue_->setText(fromJobText(header.supplier));
    confirmationValue_->setText(fromJobText(header.confirmation));
    dateValue_->setText(fromJobText(header.date));
    labelsValue_->setText(fromJobText(header.labels));
    printerLanguageValue_->setText(fromJobText(header.printerLanguage));
    // The icon and its caption follow the same flag, so they always appear together.
    setVisibleIfChanged(printControlFileIcon_, control.widgetsVisible);
    setVisibleIfChanged(controlFileCaption_, control.widgetsVisible);
}

void ControlFilePane::setBusy(bool busy) {
    controlFileList_->setEnabled(!busy);
    printControlFileIcon_->setEnabled(!busy);
}

}  // namespace zorvik::window
