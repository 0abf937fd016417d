#pragma once

#include <string>

namespace zorvik::platform {

// Why a call on a file or folder failed, in the operator's words, from its errno: "permiso
// denegado", "sistema de archivos de solo lectura", "no queda espacio en el disco"...
std::string errorText(int error);

}  // namespace zorvik::platform
