#pragma once

#include <map>
#include <string>

namespace zorvik::zdarc {

// The entry names of a zip archive that hold a NUL byte, read from its headers (local and
// central), each by the part before the NUL, which is all that libarchive hands on: the
// expansion must refuse such an entry rather than write it under a cut name. Empty for any other
// archive. Headers are found by their signatures, so a damaged archive is read as far as can be.
std::map<std::string, std::string> zipNamesWithNul(const std::string& archivePath);

}  // namespace zorvik::zdarc
