#include "tools/zdarc/entry_path.h"

namespace zorvik::zdarc {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool startsAtRoot(std::string_view name) {
    if (!name.empty() && isSeparator(name.front()))
        return true;
    bool driveLetter = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return driveLetter;
}

std::vector<std::string> components(std::string_view name) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (!isSeparator(c)) {
            current += c;
            continue;
        }
        if (!current.empty() && current != ".")
            parts.push_back(current);
        current.clear();
    }
    if (!current.empty() && current != ".")
        parts.push_back(current);
    return parts;
}

}  // namespace

std::string EntryPath::relativePath() const {
    std::string path;
    for (const std::string& folder : folders)
        path += folder + "/";
    return path + name;
}

EntryPath checkEntryPath(std::string_view entryName) {
    EntryPath path;
    if (startsAtRoot(entryName)) {
        path.verdict = EntryPathVerdict::Absolute;
        return path;
    }
    std::vector<std::string> parts = components(entryName);
    for (const std::string& part : parts) {
        if (part == "..") {
            path.verdict = EntryPathVerdict::LeavesFolder;
            return path;
        }
    }
    if (parts.empty())
        return path;
    path.verdict = EntryPathVerdict::Inside;
    path.name = parts.back();
    parts.pop_back();
    path.folders = std::move(parts);
    return path;
}

}  // namespace zorvik::zdarc
