/*
 * Builds the operator prompt for a label-stock change when a file's label type differs from the
 * type last loaded, and remembers the type now in the printer.
 */
#include "orders/label_change.h"

#include <string_view>

#include "jobs/cp1252.h"

namespace zorvik {

namespace {
constexpr std::string_view kBeforeType = "SE REQUIERE CAMBIO DE ETIQUETA A TIPO << ";
constexpr std::string_view kAfterType =
    " >>  CAMBIE LA ETIQUETA Y DE CICK EN EL BOTON PARA CONTINUAR.";
}  // namespace

std::optional<std::string> labelChangeMessage(const std::string& rememberedType,
                                              const std::string& fileType) {
    if (rememberedType.empty() || fileType == rememberedType)
        return std::nullopt;
    return std::string(kBeforeType) + fileType + std::string(kAfterType);
}

std::string LabelStock::changeTo(const std::string& type) {
    std::optional<std::string> message = labelChangeMessage(loaded_, type);
    // The stock becomes `type` even when a message is returned, so a second call with the same
    // type returns empty. An empty loaded type gives no message.
    loaded_ = type;
    return message ? textForDisplay(*message) : std::string();
}

}  // namespace zorvik
