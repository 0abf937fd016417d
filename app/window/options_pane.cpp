/*
 * Builds the print-options group box and turns each control's user action into one of the pane's
 * signals. Its controls are four check boxes, a quantity field with a disabled placeholder beside
 * it, the print button with the port-batch icon, a resend button that starts hidden, and a
 * progress bar. The pane keeps no option values of its own: showOptions copies a PrintOptions into
 * the controls, and setBusy locks them during work. Keys typed into the quantity field first pass
 * through eventFilter, and a validator holds pasted text to the same characters.
 */
#include "app/window/options_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"
#include "app/window/pictures.h"
#include "jobs/cp1252.h"

namespace zorvik::window {

namespace {
constexpr int kPaneWidth = 300;
}

// Every widget has the pane as its parent, so Qt deletes each one with the pane. keepPlace
// reserves the progress bar's space while it is hidden, so showing it moves nothing else.
OptionsPane::OptionsPane(QWidget* parent)
    : QGroupBox("Opciones de Impresion", parent),
      printAllCheck_(named(new QCheckBox("Imprime Todo", this), "printAllCheck")),
      changeSensorCheck_(named(new QCheckBox("Cambia Sensor", this), "changeSensorCheck")),
      printOnlyCheck_(named(new QCheckBox("Imprime solo", this), "printOnlyCheck")),
      labelsCaptionCheck_(named(new QCheckBox("  Etiquetas", this), "labelsCaptionCheck")),
      quantityEdit_(named(new QLineEdit(this), "quantityEdit")),
      quantityPlaceholder_(named(new QLineEdit(this), "quantityPlaceholder")),
      printButton_(named(new QPushButton(kPrintCaption, this), "printButton")),
      resendButton_(named(new QPushButton("Reenviar", this), "resendButton")),
      progressBar_(named(keepPlace(new QProgressBar(this)), "progressBar")),
      portBatchIcon_(named(new ClickablePicture(printIcon(), this), "portBatchIcon")) {
    setFixedWidth(kPaneWidth);
    // showOptions shows exactly one of the two fields. Giving both the same width keeps the
    // quantity row from shifting when they swap.
    quantityPlaceholder_->setEnabled(false);
    for (QLineEdit* field : {quantityEdit_, quantityPlaceholder_})
        field->setFixedWidth(60);
    // The filter sees each key press before the line edit does, so eventFilter can swallow it.
    quantityEdit_->installEventFilter(this);
    // Pasted text obeys the same rule as typed keys.
    quantityEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), quantityEdit_));
    printButton_->setMinimumHeight(36);
    QFont bold = printButton_->font();
    bold.setBold(true);
    printButton_->setFont(bold);
    resendButton_->setToolTip(QString::fromUtf8("Envía otra vez lo que no llegó a la impresora"));
    // The button stays hidden until showResend(true).
    resendButton_->hide();
    // QProgressBar ignores a setValue outside 0..100, so progress is given in percent.
    progressBar_->setRange(0, 100);

    auto* quantity = new QHBoxLayout;
    quantity->addWidget(printOnlyCheck_);
    quantity->addWidget(quantityEdit_);
    quantity->addWidget(quantityPlaceholder_);
    quantity->addWidget(labelsCaptionCheck_);
    quantity->addStretch();
    auto* print = new QHBoxLayout;
    print->addWidget(portBatchIcon_);
    // Stretch factor 1 gives the button all the row width the icon leaves.
    print->addWidget(printButton_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printAllCheck_);
    layout->addWidget(changeSensorCheck_);
    layout->addLayout(quantity);
    layout->addSpacing(6);
    layout->addLayout(print);
    layout->addWidget(resendButton_);
    layout->addWidget(progressBar_);

    // These connections use clicked and textEdited rather than toggled and textChanged. So
    // setChecked and setText in showOptions emit nothing, and only operator actions reach the
    // signals.
    connect(printAllCheck_, &QCheckBox::clicked, this, &OptionsPane::printAllClicked);
    connect(changeSensorCheck_, &QCheckBox::clicked, this, &OptionsPane::changeSensorClicked);
    connect(printOnlyCheck_, &QCheckBox::clicked, this, &OptionsPane::printOnlyClicked);
    connect(labelsCaptionCheck_, &QCheckBox::clicked, this, &OptionsPane::labelsCaptionClicked);
    connect(quantityEdit_, &QLineEdit::textEdited, this, &OptionsPane::quantityEdited);
    connect(printButton_, &QPushButton::clicked, this, &OptionsPane::printClicked);
    connect(resendButton_, &QPushButton::clicked, this, &OptionsPane::resendClicked);
    connect(portBatchIcon_, &ClickablePicture::doubleClicked, this,
            &OptionsPane::portBatchRequested);
}

// The pane may be refreshed often, so each write is skipped when nothing changed. Calling setText
// with the same text would still move the operator's cursor to the end.
void OptionsPane::showOptions(const PrintOptions& options, bool progressVisible, int progress) {
    printAllCheck_->setChecked(options.printAll);
    printOnlyCheck_->setChecked(options.printOnly);
    labelsCaptionCheck_->setChecked(options.labelsCaptionChecked);
    changeSensorCheck_->setChecked(options.changeSensor);
    QString quantity = fromJobText(options.quantityText);
    if (quantityEdit_->text() != quantity)
        quantityEdit_->setText(quantity);
    setVisibleIfChanged(quantityEdit_, options.quantityFieldVisible);
    setVisibleIfChanged(quantityPlaceholder_, !options.quantityFieldVisible);
    setVisibleIfChanged(progressBar_, progressVisible);
    progressBar_->setValue(progress);
}

// The print button is never disabled, so during a print run it stays clickable as "Detener". With
// busy true and printRun false, the controls lock but the caption still reads "Imprimir". The
// port-batch icon is not touched.
void OptionsPane::setBusy(bool busy, bool printRun) {
    for (QWidget* control :
         {static_cast<QWidget*>(printAllCheck_), static_cast<QWidget*>(changeSensorCheck_),
          static_cast<QWidget*>(printOnlyCheck_), static_cast<QWidget*>(labelsCaptionCheck_),
          static_cast<QWidget*>(quantityEdit_), static_cast<QWidget*>(resendButton_)})
        control->setEnabled(!busy);
    printButton_->setText(busy && printRun ? kStopCaption : kPrintCaption);
}

void OptionsPane::showResend(bool visible) {
    resendButton_->setVisible(visible);
}

// Returning true swallows the key. Any other event goes to QGroupBox, whose answer lets the line
// edit handle it normally.
bool OptionsPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == quantityEdit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();  // Enter moves on, as Tab does
            return true;
        }
        if (refusesQuantityKey(key))
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// A key is refused unless its text is one ASCII character that isQuantityKey accepts. For example,
// "ñ" (U+00F1, not below 0x80) is refused without calling isQuantityKey, and so is a composed text
// of two characters.
bool OptionsPane::refusesQuantityKey(QKeyEvent* event) const {
    QString typed = event->text();
    if (typed.isEmpty())
        return false;  // arrows, Delete and other keys without a character
    // Below 0x80 the UTF-16 code unit fits in a char unchanged.
    return !(typed.size() == 1 && typed[0].unicode() < 0x80 &&
             isQuantityKey(static_cast<char>(typed[0].unicode())));
}

}  // namespace zorvik::window
