/*
 * Lists a folder's visible regular files in case-ignoring name order and picks them by file mask.
 * FolderListing reads and sorts the folder once, on its first matching call, and applies each
 * later mask to that cached list. The list functions build a fresh listing on every call.
 */
#include "jobs/job_folder.h"

#include <algorithm>
#include <iterator>

#include "jobs/file_mask.h"
#include "jobs/letter_case.h"
#include "platform/files.h"

namespace zorvik {

// Folded bytes decide first, then length, then raw bytes. "A.TXT" and "a.txt" fold equal and have
// equal length, so they order by 'A' (0x41) before 'a' (0x61).
bool lessIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        int x = lowerCaseByte(static_cast<unsigned char>(a[i]));
        int y = lowerCaseByte(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::vector<std::string> listFolderFiles(const std::filesystem::path& folder,
                                         std::string_view maskText) {
    return FolderListing(folder).matching(maskText);
}

std::vector<std::string> FolderListing::matching(std::string_view maskText) {
    // Later calls reuse the cached names, so files added to the folder after the first call are
    // not seen by this listing.
    if (!names_) {
        names_ = platform::listRegularFiles(folder_);
        // Hidden files are never listed: among them are the temporaries of files still being
        // written (an archive expansion, a work file), which a print must never send half-made.
        std::erase_if(*names_, [](const std::string& name) { return name.starts_with('.'); });
        std::sort(names_->begin(), names_->end(), lessIgnoringCase);
    }
    FileMask mask(maskText);
    std::vector<std::string> names;
    std::copy_if(names_->begin(), names_->end(), std::back_inserter(names),
                 [&](const std::string& name) { return mask.matches(name); });
    return names;
}

std::vector<std::string> listJobFiles(const std::filesystem::path& folder) {
    return listFolderFiles(folder, kJobFileMask);
}

std::vector<std::string> listControlFiles(const std::filesystem::path& folder) {
    return listFolderFiles(folder, kControlFileMask);
}

std::vector<std::string> listArchives(const std::filesystem::path& folder) {
    return listFolderFiles(folder, kArchiveMask);
}

}  // namespace zorvik
