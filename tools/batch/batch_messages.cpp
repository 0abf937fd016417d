/*
 * Builds the Spanish texts that the interpreter shows the operator. Each text is a fixed phrase
 * followed by the name, line or switch it is about, written as the batch file gave it. The
 * functions keep no state.
 */
#include "tools/batch/batch_messages.h"

namespace zorvik::batch {

std::string unknownCommand(std::string_view line) {
    return "Orden no reconocida: " + std::string(line);
}

std::string missingName(std::string_view line) {
    return "Falta el origen o el destino de la copia: " + std::string(line);
}

std::string unknownSwitch(std::string_view switchText) {
    return "Modificador no admitido: " + std::string(switchText);
}

std::string invalidPath(std::string_view name) {
    return "Ruta no válida: " + std::string(name);
}

std::string cannotReadFile(std::string_view name) {
    return "No se puede leer el archivo " + std::string(name);
}

std::string cannotWriteFile(std::string_view name) {
    return "No se puede escribir el archivo " + std::string(name);
}

// Names both the port from the batch line and the device path it maps to, so the operator can see
// which device refused the write.
std::string cannotWritePort(std::string_view port, std::string_view device) {
    return "No se puede escribir en el puerto " + std::string(port) + " (" + std::string(device) +
           ")";
}

// The ports listed here are the same names as kBatchPorts offers.
std::string unknownPort(std::string_view name) {
    return "Puerto no disponible: " + std::string(name) +
           " (los puertos son Lpt1 a Lpt3 y Com1 a Com5)";
}

// Used when the destination of a COPY resolves to the archive program.
std::string ownProgramRefused(std::string_view destination) {
    return "No se copia sobre " + std::string(destination) +
           ": es un programa de Zorvik y no se reemplaza desde un archivo BAT";
}

std::string cannotOpenOutput(std::string_view name) {
    return "No se puede abrir el archivo " + std::string(name);
}

}  // namespace zorvik::batch
