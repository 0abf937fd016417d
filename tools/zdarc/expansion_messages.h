#pragma once

#include <cstdint>
#include <string>

namespace zorvik::zdarc {

// What the program tells the operator, in UTF-8. Entry names appear as the archive spells them.

std::string fileWrittenLine(const std::string& path);

std::string refusedAbsolutePath(const std::string& entry);
std::string refusedLeavingFolder(const std::string& entry);
std::string refusedLink(const std::string& entry);
std::string refusedSpecialFile(const std::string& entry);
std::string refusedThroughLink(const std::string& entry);
std::string refusedTooLarge(const std::string& entry, std::uint64_t limit);
std::string refusedNameless();
std::string refusedNulInName(const std::string& escapedEntry);

std::string stoppedAtTotalLimit(const std::string& entry, std::uint64_t limit);
std::string stoppedAtEntryLimit(std::uint64_t limit);

std::string cannotWrite(const std::string& entry);
std::string entryUnreadable(const std::string& entry);
std::string archiveUnreadable(const std::string& archive);
std::string archiveDamaged(const std::string& archive);

}  // namespace zorvik::zdarc
