// The DPL, SBPL and Monarch renderers of the label preview. Input: a selector byte (its value
// modulo 3: DPL, SBPL, Monarch), then the job. Drawing raises nothing, and the picture holds
// what every picture must (fuzz/preview_checks.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/preview_checks.h"
#include "preview/job_renderer.h"
#include "preview/label_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end: a QGuiApplication destroyed among the static objects at exit finds
    // Qt's own already gone.
    static zorvik::preview::GuiForText* gui = new zorvik::preview::GuiForText;
    (void)gui;
    if (size == 0)
        return 0;
    constexpr zorvik::PrinterLanguage kLanguages[] = {zorvik::PrinterLanguage::Datamax,
                                                      zorvik::PrinterLanguage::Sato,
                                                      zorvik::PrinterLanguage::Monarch};
    std::string_view job = zorvik::fuzz::textOf(data + 1, size - 1);
    std::optional<zorvik::preview::JobPicture> picture =
        zorvik::preview::renderJob(kLanguages[data[0] % 3], job);
    zorvik::fuzz::require(picture.has_value(), "each of the three languages is drawn");
    zorvik::fuzz::checkPicture(*picture, job);
    return 0;
}
