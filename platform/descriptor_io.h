#pragma once

#include <string_view>

namespace zorvik::platform {

// Writes all of `bytes` to the open descriptor `fd`, going on after interruptions; false when the
// descriptor takes no more.
bool writeAll(int fd, std::string_view bytes);

}  // namespace zorvik::platform
