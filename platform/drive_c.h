#pragma once

#include <filesystem>
#include <string_view>

namespace zorvik::platform {

// The folder that stands for drive "C:\": $ZORVIK_DRIVE_C, else $XDG_DATA_HOME/zorvik/C, else
// ~/.local/share/zorvik/C.
std::filesystem::path driveCRoot();

// Makes a relative $ZORVIK_DRIVE_C (or $XDG_DATA_HOME) absolute, against the folder the program
// starts in; call it at start, before anything changes the working folder (the folder browser
// does), so that work files never land inside a job folder.
void anchorDriveCRoot();

// Maps a drive-C path such as "C:\Zorvik\TotFiles.bat" onto the drive-C root. Each component is
// matched case-insensitively against what already exists, so "C:\ZORVIK" and "C:\Zorvik" name
// one folder; components that do not exist yet keep the spelling given. Throws
// std::invalid_argument for a path that is not on drive C or that tries to leave the root.
std::filesystem::path mapDriveCPath(std::string_view windowsPath);

}  // namespace zorvik::platform
