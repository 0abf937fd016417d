// The print history's reader. Input: the bytes of a history file. Reading never throws; every
// entry has one of the four states; entries and skipped lines together are at most the lines;
// and each entry, written back as its line, reads back as the same entry with nothing skipped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "print/print_history.h"

namespace {

using namespace zorvik;
using zorvik::fuzz::require;

constexpr std::size_t kEntriesWrittenBack = 3;

bool isState(const std::string& state) {
    return state == "enviado" || state == "completado" || state == "cancelado" ||
           state == "abortado";
}

bool sameEntry(const HistoryEntry& a, const HistoryEntry& b) {
    return a.time == b.time && a.state == b.state && a.job.printer == b.job.printer &&
           a.job.folder == b.job.folder && a.job.fileName == b.job.fileName &&
           a.job.record == b.job.record && a.job.title == b.job.title && a.job.jobId == b.job.jobId;
}

void checkWrittenBack(const HistoryEntry& entry) {
    fuzz::writeFile(historyFile(), historyLine(entry) + "\n");
    HistoryContents again = readHistoryContents();
    require(
        again.damagedLines == 0 && again.entries.size() == 1 && sameEntry(again.entries[0], entry),
        "an entry written back reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("ZORVIK_DRIVE_C", zorvik::fuzz::processFolder().c_str(), 1);
    std::filesystem::create_directories(historyFile().parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzz::textOf(data, size);
    fuzz::writeFile(historyFile(), bytes);
    HistoryContents history = readHistoryContents();
    std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                        (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    require(history.entries.size() + history.damagedLines <= lines,
            "every entry and every skipped line is a line");
    for (const HistoryEntry& entry : history.entries)
        require(isState(entry.state), "every entry has one of the four states");
    for (std::size_t i = 0; i < history.entries.size() && i < kEntriesWrittenBack; ++i)
        checkWrittenBack(history.entries[i]);
    return 0;
}
