#pragma once

#include <string>

namespace zorvik::platform {

// Names the temporary file `name` in the open folder `folderFd` as the one to remove should a
// SIGINT, SIGTERM or SIGHUP (a closed terminal window) end the process; the process then ends as
// the signal says. One file at a time: a later call replaces the earlier one.
void removeOnInterrupt(int folderFd, const std::string& name);

// No file to remove any more.
void forgetRemovalOnInterrupt();

}  // namespace zorvik::platform
