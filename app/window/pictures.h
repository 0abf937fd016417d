#pragma once

#include <QPixmap>

namespace zorvik::window {

// The program's own pictures, drawn at run time.
QPixmap tallPicture();  // the splash and about windows' picture at the left
QPixmap logoPicture();  // the maker's logo
QPixmap printIcon();    // control-file print icon and batch icon
QPixmap archiveIcon();  // "Descomprimir"

}  // namespace zorvik::window
