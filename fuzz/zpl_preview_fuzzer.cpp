// The ZPL renderer of the label preview. Input: a ZPL job. Drawing raises nothing; every label
// has a size; every grid of modules holds as many modules as its rows and columns say; every
// command not drawn names a line of the job; a small label is also painted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "fuzz/fuzz_support.h"
#include "preview/label_font.h"
#include "preview/scene_painter.h"
#include "preview/zpl_renderer.h"

namespace {

using namespace zorvik::preview;
using zorvik::fuzz::require;

// Painting a whole label costs milliseconds: only small ones are painted.
constexpr long kMaxDotsPainted = 200L * 200L;

void checkThing(const DrawnThing& thing) {
    if (const auto* grid = std::get_if<ModuleThing>(&thing)) {
        require(grid->columns >= 0 && grid->moduleWidth >= 1, "a grid has a module width");
        require(grid->modules.size() == std::size_t(grid->columns) * grid->rowHeights.size(),
                "a grid holds rows times columns modules");
    }
    if (const auto* text = std::get_if<TextThing>(&thing))
        require(text->height >= 0 && text->cellAdvance >= 0, "text has a size");
    if (const auto* shape = std::get_if<ShapeThing>(&thing))
        require(shape->width >= 1 && shape->height >= 1 && shape->thickness >= 1,
                "a shape has a size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end: a QGuiApplication destroyed among the static objects at exit finds
    // Qt's own already gone.
    static GuiForText* gui = new GuiForText;
    (void)gui;
    std::string_view zpl = zorvik::fuzz::textOf(data, size);
    JobPicture picture = renderZpl(zpl);
    int lines = 1 + static_cast<int>(std::count(zpl.begin(), zpl.end(), '\n'));
    for (const NotDrawn& missing : picture.notDrawn)
        require(missing.line >= 1 && missing.line <= lines, "a command not drawn names its line");
    for (const LabelScene& label : picture.labels) {
        require(label.width >= 1 && label.height >= 1, "a label has a size");
        require(label.quantity >= 1, "a label prints at least once");
        for (const DrawnThing& thing : label.things)
            checkThing(thing);
        if (long(label.width) * label.height <= kMaxDotsPainted)
            labelImage(label);
    }
    return 0;
}
