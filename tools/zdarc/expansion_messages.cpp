#include "tools/zdarc/expansion_messages.h"

namespace zorvik::zdarc {

namespace {

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

std::string refused(const std::string& entry, const std::string& reason) {
    return "Rechazado " + quoted(entry) + ": " + reason;
}

}  // namespace

std::string fileWrittenLine(const std::string& path) {
    return "Descomprimido: " + path;
}

std::string refusedAbsolutePath(const std::string& entry) {
    return refused(entry, "su ruta es absoluta y saldría de la carpeta");
}

std::string refusedLeavingFolder(const std::string& entry) {
    return refused(entry, "su ruta sale de la carpeta con \"..\"");
}

std::string refusedLink(const std::string& entry) {
    return refused(entry, "es un enlace; solo se descomprimen archivos y carpetas");
}

std::string refusedSpecialFile(const std::string& entry) {
    return refused(entry, "no es un archivo ni una carpeta");
}

std::string refusedThroughLink(const std::string& entry) {
    return refused(entry, "su ruta pasa por un enlace");
}

std::string refusedTooLarge(const std::string& entry, std::uint64_t limit) {
    return refused(entry, "supera el límite de " + std::to_string(limit) + " bytes por archivo");
}

std::string refusedNulInName(const std::string& escapedEntry) {
    return refused(escapedEntry, "su nombre tiene un carácter nulo (\\x00)");
}

std::string refusedNameless() {
    return "Rechazada una entrada sin nombre";
}

std::string stoppedAtTotalLimit(const std::string& entry, std::uint64_t limit) {
    return "Descompresión detenida en " + quoted(entry) + ": se superaría el límite total de " +
           std::to_string(limit) + " bytes";
}

std::string stoppedAtEntryLimit(std::uint64_t limit) {
    return "Descompresión detenida: el archivo comprimido tiene más de " + std::to_string(limit) +
           " entradas";
}

std::string cannotWrite(const std::string& entry) {
    return "No se ha podido escribir " + quoted(entry);
}

std::string entryUnreadable(const std::string& entry) {
    return "No se ha podido descomprimir " + quoted(entry) + ": sus datos no se pueden leer";
}

std::string archiveUnreadable(const std::string& archive) {
    return "No se puede leer el archivo comprimido " + archive;
}

std::string archiveDamaged(const std::string& archive) {
    return "El archivo comprimido " + archive + " está dañado; descompresión detenida";
}

}  // namespace zorvik::zdarc
