#pragma once

#include <filesystem>

namespace zorvik::platform {

enum class CopyOutcome { Copied, SourceUnreadable, TargetUnwritable };

// Replaces `target` by a copy of the regular file `source`, with the source's permission bits:
// written beside the target and renamed onto it, so the target is never half-written. Creates
// missing parent folders. Copying a file onto itself leaves it as it was.
CopyOutcome copyFileReplacing(const std::filesystem::path& source,
                              const std::filesystem::path& target);

// Sends the bytes of `source` to `target` as a stream goes to a device: a device file receives
// them, a regular file grows by them at its end. A missing target is created only when
// `createTarget`. Never makes `target` the controlling terminal.
CopyOutcome appendFileTo(const std::filesystem::path& source, const std::filesystem::path& target,
                         bool createTarget);

}  // namespace zorvik::platform
