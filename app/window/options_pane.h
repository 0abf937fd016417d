#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/window/clickable_picture.h"
#include "print/print_options.h"

namespace zorvik::window {

// The two faces of "Imprimir".
inline const QString kPrintCaption = QStringLiteral("Imprimir");
inline const QString kStopCaption = QStringLiteral("Detener");

// "Opciones de Impresion": the print options, "Imprimir" (or "Detener" during a run),
// "Reenviar", the run's progress and the icon that writes the port batch file.
class OptionsPane : public QGroupBox {
    Q_OBJECT
  public:
    explicit OptionsPane(QWidget* parent = nullptr);

    // `progressVisible`: the progress bar shows while the control file's widgets do.
    void showOptions(const PrintOptions& options, bool progressVisible, int progress);
    // `printRun`: "Imprimir" reads "Detener".
    void setBusy(bool busy, bool printRun);
    // "Reenviar" shows while labels have not reached the printer.
    void showResend(bool visible);

  signals:
    void printAllClicked(bool checked);
    void changeSensorClicked(bool checked);
    void printOnlyClicked(bool checked);
    void labelsCaptionClicked(bool checked);
    void quantityEdited(const QString& text);
    // "Imprimir", or "Detener" during a run.
    void printClicked();
    void resendClicked();
    // A double click on the print icon.
    void portBatchRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool refusesQuantityKey(QKeyEvent* event) const;

    QCheckBox* printAllCheck_;
    QCheckBox* changeSensorCheck_;
    QCheckBox* printOnlyCheck_;
    QCheckBox* labelsCaptionCheck_;
    QLineEdit* quantityEdit_;
    QLineEdit* quantityPlaceholder_;  // stands, disabled, where the quantity shows when asked
    QPushButton* printButton_;
    QPushButton* resendButton_;
    QProgressBar* progressBar_;
    ClickablePicture* portBatchIcon_;
};

}  // namespace zorvik::window
