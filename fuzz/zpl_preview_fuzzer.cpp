// The ZPL renderer of the label preview. Input: a ZPL job. Drawing raises nothing, and the
// picture holds what every picture must (fuzz/preview_checks.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/preview_checks.h"
#include "preview/label_font.h"
#include "preview/zpl_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end: a QGuiApplication destroyed among the static objects at exit finds
    // Qt's own already gone.
    static zorvik::preview::GuiForText* gui = new zorvik::preview::GuiForText;
    (void)gui;
    std::string_view zpl = zorvik::fuzz::textOf(data, size);
    zorvik::fuzz::checkPicture(zorvik::preview::renderZpl(zpl), zpl);
    return 0;
}
