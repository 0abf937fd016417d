#pragma once

#include <filesystem>
#include <string>

namespace zorvik::window {

// The operator's place between sessions: the last folder shown and the printer chosen last.
// Kept in the user's settings (~/.config/Zorvik/zorvik.conf).

// The folder shown last, when it still exists; else the process's working folder.
std::filesystem::path rememberedFolder();
void rememberFolder(const std::filesystem::path& folder);

// The printer chosen last; "" when none was.
std::string rememberedPrinter();
void rememberPrinter(const std::string& name);

}  // namespace zorvik::window
