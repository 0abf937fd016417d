#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zorvik::platform {

// The device file that stands for a port of the batch files.
struct PortDevice {
    std::filesystem::path path;
    bool overridden = false;  // named by a ZORVIK_PORT_* variable rather than the default
};

// Maps a port name - "Lpt1" to "Lpt3", "Com1" to "Com5", in any case, with or without a
// trailing ":" - onto its device file: LptN is /dev/usb/lp(N-1) when that exists, else
// /dev/lp(N-1); ComN is /dev/ttyS(N-1). ZORVIK_PORT_LPT1 ... ZORVIK_PORT_COM5 name another file
// for a port (for example a regular file that collects what the port receives). nullopt for a
// name that is no port.
std::optional<PortDevice> portDevice(std::string_view name);

// Whether `name` names a device rather than a file, as the batch files' command interpreter reads
// it, without being one of the ports above: another LPT or COM number ("Com9:", "Lpt0"), "PRN",
// "AUX", "CON", "NUL", or any word that ends with ":" other than a drive letter. Such a name must
// not become a file in the working folder.
bool isUnmappedDevice(std::string_view name);

}  // namespace zorvik::platform
