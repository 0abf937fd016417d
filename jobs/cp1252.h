#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Job-file text is Windows-1252; this converts it to UTF-8 for display and for spooler titles.
// The five bytes that Windows-1252 leaves undefined map to the C1 controls of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

// Text of mixed origin for display and spooler titles: file names are usually UTF-8 on Linux,
// job-file text is Windows-1252. Every well-formed UTF-8 sequence is kept as it is; any other
// byte is read as Windows-1252.
std::string textForDisplay(std::string_view bytes);

// The reverse, for text typed by the operator; characters outside Windows-1252 become "?".
std::string utf8ToCp1252(std::string_view utf8);

}  // namespace zorvik
