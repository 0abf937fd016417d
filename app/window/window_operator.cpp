#include "app/window/window_operator.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace zorvik::window {

namespace {

void showBox(QWidget& parent, QMessageBox::Icon icon, std::string_view text) {
    QMessageBox box(icon, QCoreApplication::applicationName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, &parent);
    box.exec();
}

}  // namespace

WindowOperator::WindowOperator(QWidget& window, std::function<void()> mirrorState,
                               std::function<void(const QString&)> showStatusText,
                               std::function<void(const QString&)> showRunResult)
    : window_(window),
      mirrorState_(std::move(mirrorState)),
      showStatusText_(std::move(showStatusText)),
      showRunResult_(std::move(showRunResult)) {}

void WindowOperator::runEnded(std::size_t filesSent, std::size_t filesLeft) {
    QString text = QString::fromUtf8("Impresión: %1 archivo(s) enviado(s)").arg(filesSent);
    if (filesLeft > 0)
        text += QString::fromUtf8(", %1 sin enviar").arg(filesLeft);
    showRunResult_(" " + text);
}

void WindowOperator::showMessage(std::string_view text, MessageKind kind) {
    showBox(window_,
            kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::NoIcon,
            text);
}

void WindowOperator::showError(std::string_view text) {
    showBox(window_, QMessageBox::Critical, text);
}

bool WindowOperator::askYesNo(std::string_view text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void WindowOperator::stateChanged() {
    mirrorState_();
    QCoreApplication::processEvents();
}

void WindowOperator::showStatus(std::string_view text) {
    showStatusText_(" " + QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace zorvik::window
