#pragma once

#include <optional>
#include <string>

#include "session/main_state.h"

namespace zorvik {

// When the print history shows that the selected files of the current folder already went to
// `printer` (taken or printed; cancelled and aborted jobs do not count), what to tell the operator
// before printing them again: "Esta carpeta ya se imprimió en P el D." for the whole folder,
// "Estos archivos ya se imprimieron en P el D." for some of its files, D being the last time.
// nullopt when they did not go there.
std::optional<std::string> printedBefore(const MainState& state, const std::string& printer);

// The window's question after printedBefore's words.
inline constexpr const char* kPrintAgainQuestion = " ¿Imprimir otra vez?";

}  // namespace zorvik
