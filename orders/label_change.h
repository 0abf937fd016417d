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

// The label stock in the printer while a run prints job files of several label types.
class LabelStock {
  public:
    // `loaded`: the type of the stock in the printer when the run starts; empty when unknown.
    explicit LabelStock(std::string loaded = "") : loaded_(std::move(loaded)) {}

    // The question to ask, for the operator (UTF-8), before the first label of a file of
    // `type`; empty when the stock stays. The stock is of that type from then on.
    std::string changeTo(const std::string& type);
    const std::string& loaded() const { return loaded_; }

  private:
    std::string loaded_;
};

}  // namespace zorvik
