/*
 * Opens the maker's address; openUrl's result is discarded.
 */
#include "app/window/web_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorvik::window {

void openWebAddress() {
    QDesktopServices::openUrl(QUrl(kWebAddress));
}

}  // namespace zorvik::window
