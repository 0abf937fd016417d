#pragma once

#include <QString>

namespace zorvik::window {

// The maker's web address and notice line, as the windows and the status bar show them.
inline const QString kWebAddress = QStringLiteral("https://zorvik.example/");
inline const QString kNoticeLine =
    QStringLiteral("Zorvik Etiquetas S.A. - Todos los derechos reservados");

// Asks the desktop to open the maker's web address; a failure is not reported.
void openWebAddress();

}  // namespace zorvik::window
