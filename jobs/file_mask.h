#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The label job files of a folder. The comma separates nothing: "*.lsf,*.0??" is one pattern.
inline constexpr std::string_view kJobFileMask =
    "*.lsf,*.0??;*.1??;*.2??;*.3??;*.4??;*.5??;*.6??;*.7??;*.8??;*.9??;*.0*";
inline constexpr std::string_view kControlFileMask = "*.lsf";
inline constexpr std::string_view kArchiveMask = "*.zvk";

// One file-name pattern with the Windows wildcard rules, compared case-insensitively: "*" matches
// any run of characters, "?" one character, or none once the name is used up.
bool matchesWildcard(std::string_view name, std::string_view pattern);

// A mask of patterns separated by ";"; a name matches when any one pattern matches it.
class FileMask {
  public:
    explicit FileMask(std::string_view maskText);
    bool matches(std::string_view name) const;

  private:
    std::vector<std::string> patterns_;
};

}  // namespace zorvik
