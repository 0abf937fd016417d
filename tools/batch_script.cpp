#include "tools/batch_script.h"

namespace zorvik {

namespace {

constexpr std::string_view kCopyCommand = "copy /b ";
constexpr std::string_view kPause = "PAUSE";

std::string pathInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::string path = folder.string();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + name;
}

}  // namespace

std::string batchPortText(int chosenEntry) {
    if (chosenEntry < 0 || chosenEntry >= static_cast<int>(kBatchPorts.size()))
        return "";
    return " " + std::string(kBatchPorts[static_cast<std::size_t>(chosenEntry)]) + ":";
}

Lines portBatchLines(const std::filesystem::path& folder, const std::vector<std::string>& fileNames,
                     std::string_view portText) {
    Lines lines;
    for (const std::string& name : fileNames) {
        lines.push_back(std::string(kCopyCommand) + pathInFolder(folder, name) +
                        std::string(portText));
        if (lines.size() == 1)
            lines.emplace_back(kPortBatchPauseRemark);
        lines.emplace_back(kPause);
    }
    return lines;
}

}  // namespace zorvik
