/*
 * Saves and loads what a print run left unsent, as a small text file in the drive-C rest folder.
 * The file holds three header lines (folder, printer, and whether the run is running or stopped),
 * then one tab-separated line per unsent file giving its first unsent record, or nothing when the
 * whole file remains. keepRunRest rewrites the file whole, or removes it when nothing is left.
 * readRunRest checks the header against the names asked for and rejects any file whose lines don't
 * fit that shape.
 */
#include "print/run_rest.h"

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "jobs/control_escapes.h"
#include "platform/drive_c.h"
#include "platform/files.h"

namespace zorvik {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRestFolder = "C:\\ZORVIK\\resto";
constexpr const char* kRunning = "en curso";
constexpr const char* kStopped = "detenida";

// One file per folder and printer, named by a hash of the two (FNV-1a): any bytes in either name
// give a plain file name; the file's first two lines say whose it is.
fs::path restFile(const std::string& folder, const std::string& printer) {
    std::uint64_t hash = 14695981039346656037ull;
    // The '\0' between the names keeps ("ab","c") and ("a","bc") from hashing the same.
    for (char c : folder + '\0' + printer) {
        // The cast makes bytes above 0x7F mix in as 128–255 rather than as sign-extended negative
        // values.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    std::ostringstream name;
    name << std::hex << hash << ".tsv";
    return platform::mapDriveCPath(kRestFolder) / name.str();
}

}  // namespace

bool keepRunRest(const std::string& folder, const std::string& printer, const RunRest& rest) {
    fs::path file = restFile(folder, printer);
    if (rest.files.empty()) {
        std::error_code ignored;
        // An absent file already means an empty rest, so errors are ignored and the call still
        // succeeds.
        fs::remove(file, ignored);
        return true;
    }
    std::string text = escapeControls(folder) + '\n' + escapeControls(printer) + '\n' +
                       (rest.running ? kRunning : kStopped) + '\n';
    for (const std::string& name : rest.files) {
        auto from = rest.firstRecord.find(name);
        // For example, "a.txt" with first record 120 gives "a.txt\t120", and a file owed whole
        // gives "a.txt\t".
        text += escapeControls(name) + '\t' +
                (from == rest.firstRecord.end() ? "" : std::to_string(from->second)) + '\n';
    }
    return platform::replaceFile(file, text);
}

std::optional<RunRest> readRunRest(const std::string& folder, const std::string& printer) {
    std::optional<std::string> text = platform::readWholeFile(restFile(folder, printer));
    if (!text)
        return std::nullopt;
    std::istringstream lines(*text);
    std::string line;
    if (!std::getline(lines, line) || unescapeControls(line) != folder ||
        !std::getline(lines, line) || unescapeControls(line) != printer ||
        !std::getline(lines, line) || (line != kRunning && line != kStopped)) {
        return std::nullopt;  // another folder's, by a rare equal hash, or damaged
    }
    RunRest rest;
    rest.running = line == kRunning;
    while (std::getline(lines, line)) {
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return std::nullopt;
        std::string name = unescapeControls(line.substr(0, tab));
        std::string from = line.substr(tab + 1);
        // Only up to nine digits are accepted, so stoul cannot overflow; any other value leaves
        // the file owed whole.
        if (!from.empty() && from.find_first_not_of("0123456789") == std::string::npos &&
            from.size() < 10) {
            rest.firstRecord[name] = std::stoul(from);
        }
        rest.files.push_back(std::move(name));
    }
    // A header with no file lines reads as nothing left, since keepRunRest removes an empty rest
    // instead of writing it.
    if (rest.files.empty())
        return std::nullopt;
    return rest;
}

}  // namespace zorvik
