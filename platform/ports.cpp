/*
 * Maps batch-file port names onto device files and recognises device names that have no such
 * mapping. portDevice matches a name against the table of port kinds and asks deviceOfPort for the
 * file: an environment variable first, then the preferred device when it exists, then the default.
 * isUnmappedDevice first rules out what portDevice maps and drive letters, then tests for the
 * other device words.
 */
#include "platform/ports.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

struct PortKind {
    std::string_view prefix;  // upper case
    int count;                // numbered from 1
    std::string_view defaultDevice;
    std::string_view preferredDevice;  // used instead when present; empty: none
};

constexpr PortKind kPortKinds[] = {
    {"LPT", 3, "/dev/lp", "/dev/usb/lp"},
    {"COM", 5, "/dev/ttyS", ""},
};

std::optional<PortDevice> deviceOfPort(const PortKind& kind, int number) {
    // Example: the LPT kind with number 2 reads ZORVIK_PORT_LPT2; an empty value counts as unset.
    std::string variable = "ZORVIK_PORT_" + std::string(kind.prefix) + std::to_string(number);
    const char* overrideValue = std::getenv(variable.c_str());
    if (overrideValue && *overrideValue)
        return PortDevice{overrideValue, true};
    // Devices count from 0, so LPT1 maps to /dev/usb/lp0 when it exists, else /dev/lp0.
    std::string index = std::to_string(number - 1);
    std::error_code error;
    if (!kind.preferredDevice.empty()) {
        fs::path preferred = std::string(kind.preferredDevice) + index;
        // An error from exists is treated as absence, which falls back to the default device.
        if (fs::exists(preferred, error))
            return PortDevice{preferred, false};
    }
    return PortDevice{std::string(kind.defaultDevice) + index, false};
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isDriveLetter(std::string_view name) {
    return name.size() == 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::optional<PortDevice> portDevice(std::string_view name) {
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    for (const PortKind& kind : kPortKinds) {
        if (name.size() != kind.prefix.size() + 1 ||
            !equalsIgnoringCase(name.substr(0, kind.prefix.size()), kind.prefix)) {
            continue;
        }
        // The name is exactly the prefix plus one character here, so only a single digit from 1 to
        // count passes: "COM7" fails the range and "LPT10" already failed the length test.
        int number = name.back() - '0';
        if (number >= 1 && number <= kind.count)
            return deviceOfPort(kind, number);
    }
    return std::nullopt;
}

bool isUnmappedDevice(std::string_view name) {
    if (portDevice(name) || isDriveLetter(name))
        return false;
    bool colon = !name.empty() && name.back() == ':';
    std::string_view word = colon ? name.substr(0, name.size() - 1) : name;
    if (colon && !word.empty() && word.find_first_of("/\\:") == std::string_view::npos)
        return true;
    for (std::string_view device : {"PRN", "AUX", "CON", "NUL"}) {
        if (equalsIgnoringCase(word, device))
            return true;
    }
    for (const PortKind& kind : kPortKinds) {
        if (word.size() > kind.prefix.size() &&
            equalsIgnoringCase(word.substr(0, kind.prefix.size()), kind.prefix) &&
            isDigits(word.substr(kind.prefix.size()))) {
            return true;
        }
    }
    return false;
}

}  // namespace zorvik::platform
