#include "distribution/distribution_label.h"

namespace zorvik {

namespace {
constexpr const char* kStoreWorkFilePrefix = "C:\\VELMOR_";
constexpr const char* kWorkFileExtension = ".txt";
// The purchase-order pass is the data-file pass that blanks "@" for every printer language.
constexpr PrintPass kBlanksEveryMarker = PrintPass::PurchaseOrder;
}  // namespace

std::string storeWorkFile(std::size_t number) {
    return kStoreWorkFilePrefix + std::to_string(number) + kWorkFileExtension;
}

void applyDistributionOptions(Lines& label, const Lines& header, const LabelOptions& options) {
    applyLabelOptions(label, header, options, kBlanksEveryMarker);
}

}  // namespace zorvik
