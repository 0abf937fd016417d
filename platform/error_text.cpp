/*
 * Turns an errno value into a short Spanish phrase for the operator. EACCES and EPERM share one
 * phrase, and any code not listed falls back to its number and strerror's text.
 */
#include "platform/error_text.h"

#include <cerrno>
#include <cstring>

namespace zorvik::platform {

std::string errorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case EROFS:
            return "sistema de archivos de solo lectura";
        case ENOSPC:
            return "no queda espacio en el disco";
        case EDQUOT:
            return "se agotó la cuota de disco";
        case ENOENT:
            return "no existe";
        case ENOTDIR:
            return "no es una carpeta";
        case EISDIR:
            return "es una carpeta";
        case EIO:
            return "error de entrada/salida";
        default:
            // Keeping the number makes an unlisted error still identifiable.
            return "error " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

}  // namespace zorvik::platform
