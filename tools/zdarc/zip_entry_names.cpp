#include "tools/zdarc/zip_entry_names.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace zorvik::zdarc {

namespace {

constexpr std::size_t kReadBlock = 1 << 20;

// A header kind: its signature, where its name length stands and where its name starts.
struct HeaderKind {
    std::string_view signature;
    std::size_t nameLengthAt;
    std::size_t nameAt;
};

constexpr HeaderKind kLocalHeader = {"PK\x03\x04", 26, 30};
constexpr HeaderKind kCentralHeader = {"PK\x01\x02", 28, 46};

std::size_t littleEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

// Reads the name of the header of `kind` at `at`; false when the window ends before it does.
bool readName(std::string_view window, std::size_t at, const HeaderKind& kind,
              std::map<std::string, std::string>& found) {
    if (at + kind.nameAt > window.size())
        return false;
    std::size_t length = littleEndian16(window, at + kind.nameLengthAt);
    if (at + kind.nameAt + length > window.size())
        return false;
    std::string_view name = window.substr(at + kind.nameAt, length);
    std::size_t nul = name.find('\0');
    if (nul != std::string_view::npos)
        found.emplace(std::string(name.substr(0, nul)), std::string(name));
    return true;
}

// The first header of either kind at or after `from`; npos when none.
std::size_t nextHeader(std::string_view window, std::size_t from, const HeaderKind*& kind) {
    std::size_t local = window.find(kLocalHeader.signature, from);
    std::size_t central = window.find(kCentralHeader.signature, from);
    kind = local <= central ? &kLocalHeader : &kCentralHeader;
    return std::min(local, central);
}

// Reads the names of the whole headers in `window`; returns where the unread part starts.
std::size_t readNames(std::string_view window, bool atEnd,
                      std::map<std::string, std::string>& found) {
    std::size_t at = 0;
    const HeaderKind* kind = nullptr;
    while ((at = nextHeader(window, at, kind)) != std::string_view::npos) {
        if (!readName(window, at, *kind, found) && !atEnd)
            return at;  // its name goes on in the next block
        at += kind->signature.size();
    }
    // A signature may be cut by the end of the block.
    return window.size() < 3 ? 0 : window.size() - 3;
}

}  // namespace

std::map<std::string, std::string> zipNamesWithNul(const std::string& archivePath) {
    std::map<std::string, std::string> found;
    std::ifstream in(archivePath, std::ios::binary);
    std::string window;
    std::string block(kReadBlock, '\0');
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        window.append(block.data(), static_cast<std::size_t>(in.gcount()));
        window.erase(0, readNames(window, !in, found));
    }
    return found;
}

}  // namespace zorvik::zdarc
