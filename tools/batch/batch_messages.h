/*
 * Declares the operator's messages for the batch interpreter: two fixed texts, and functions that
 * put a line, name or switch into a message.
 */
#pragma once

#include <string>
#include <string_view>

namespace zorvik::batch {

// What the interpreter tells the operator.

inline constexpr std::string_view kPausePrompt = "Presione una tecla para continuar . . . ";
// Shown after each successful COPY; a COPY copies one source, so the count is always one.
inline constexpr std::string_view kFileCopied = "1 archivo copiado.";

// unknownCommand and missingName take the whole line as written, not just the offending word.
std::string unknownCommand(std::string_view line);
std::string missingName(std::string_view line);
std::string unknownSwitch(std::string_view switchText);
std::string invalidPath(std::string_view name);
std::string cannotReadFile(std::string_view name);
std::string cannotWriteFile(std::string_view name);
std::string cannotWritePort(std::string_view port, std::string_view device);
std::string unknownPort(std::string_view name);
std::string ownProgramRefused(std::string_view destination);
std::string cannotOpenOutput(std::string_view name);

}  // namespace zorvik::batch
