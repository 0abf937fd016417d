#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace zorvik::testing {

// Runs `action` and answers every modal window that it opens: a message box with its OK button
// (a question with `answer`), any other dialog by closing it. Returns what each one showed (a
// message box's text, else the window's title), in order.
// `onModal` runs as each one appears, before it is answered.
inline QStringList answerModals(const std::function<void()>& action,
                                const std::function<void()>& onModal = {},
                                QMessageBox::StandardButton answer = QMessageBox::Yes) {
    QStringList seen;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&seen, &onModal, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen << (box != nullptr ? box->text() : modal->windowTitle());
        if (onModal)
            onModal();
        if (!modal->isVisible())
            return;  // onModal answered it
        if (box != nullptr) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            (ok != nullptr ? ok : box->button(answer))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    answerer.start();
    action();
    answerer.stop();
    return seen;
}

}  // namespace zorvik::testing
