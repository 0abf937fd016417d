#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "jobs/printer_language.h"
#include "jobs/text_lines.h"
#include "orders/label_assembly.h"

namespace zorvik {

// The drive-C work file that keeps the finished label of record `record` (from 1): "C:\OC_" + r
// + ".txt" in the purchase-order pass, "C:\LISTBOX12_" + r + ".txt" in the selected-files pass.
// Record numbers restart with every file.
std::string labelWorkFile(PrintPass pass, std::size_t record);
// The same into `name`, keeping its room.
void writeLabelWorkFile(PrintPass pass, std::size_t record, std::string& name);

// A MONARCH printer takes record 1 of each file of the selected-files pass through the serial
// port: a batch file copies that record's work file to com1 instead of a spooler job.
bool goesToSerialPort(PrintPass pass, PrinterLanguage language, std::size_t record);

inline constexpr std::string_view kSerialPortBatchFile = "C:\\ZvkBat.bat";
inline constexpr std::string_view kSerialPortCopyLine = "copy C:\\LISTBOX12_1.TXT /b com1:";
inline constexpr std::string_view kSerialPortProgram = "Command.com";
inline constexpr std::string_view kSerialPortParameters =
    "Command.com /c C:\\ZvkBat.bat >> resbatzvk.txt";
inline constexpr std::string_view kSerialPortWorkingFolder = "C:\\";
// The pause between writing the batch file and starting it.
inline constexpr int kSerialPortStartDelayMs = 2000;
// How long the copy to the port may take: a port that nobody reads (a printer switched off or
// unplugged) is given up as soon as a print server that does not answer.
inline constexpr std::chrono::seconds kSerialPortLimit{10};
inline constexpr std::string_view kSerialPortName = "com1:";
inline constexpr std::string_view kSerialPortSilent =
    "El puerto com1: no tomó la etiqueta del registro 1 en 10 segundos: nadie lo lee "
    "(¿impresora apagada o desconectada?).";
inline constexpr std::string_view kSerialPortCopyFailed =
    "El programa de lotes no pudo copiar la etiqueta del registro 1 al puerto com1: (véase "
    "C:\\resbatzvk.txt).";

// The content of kSerialPortBatchFile: the one line kSerialPortCopyLine.
Lines serialPortBatchLines();

}  // namespace zorvik
