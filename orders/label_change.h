#pragma once

#include <optional>
#include <string>

namespace zorvik {

// The message that stops the purchase-order pass before the first label of a file whose label
// type differs from that of the file printed before it; none for the first file of the pass
// (`rememberedType` empty) or for a file of the same type. The type is a byte of the job file,
// as it stands.
std::optional<std::string> labelChangeMessage(const std::string& rememberedType,
                                              const std::string& fileType);

}  // namespace zorvik
