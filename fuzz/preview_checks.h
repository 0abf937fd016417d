#pragma once

// What holds for every job picture that a renderer draws, whatever its input: every label has a
// size and prints at least once; every grid of modules holds as many modules as its rows and
// columns say; every command not drawn names a line of the job; a small label is also painted.
#include <algorithm>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_support.h"
#include "preview/label_scene.h"
#include "preview/scene_painter.h"

namespace zorvik::fuzz {

// Painting a whole label costs milliseconds: only small ones are painted.
constexpr long kMaxDotsPainted = 200L * 200L;

inline void checkThing(const preview::DrawnThing& thing) {
    if (const auto* grid = std::get_if<preview::ModuleThing>(&thing)) {
        require(grid->columns >= 0 && grid->moduleWidth >= 1, "a grid has a module width");
        require(grid->modules.size() == std::size_t(grid->columns) * grid->rowHeights.size(),
                "a grid holds rows times columns modules");
    }
    if (const auto* text = std::get_if<preview::TextThing>(&thing))
        require(text->height >= 0 && text->cellAdvance >= 0, "text has a size");
    if (const auto* shape = std::get_if<preview::ShapeThing>(&thing))
        require(shape->width >= 1 && shape->height >= 1 && shape->thickness >= 1,
                "a shape has a size");
}

inline void checkPicture(const preview::JobPicture& picture, std::string_view job) {
    int lines = 1 + static_cast<int>(std::count(job.begin(), job.end(), '\n'));
    for (const preview::NotDrawn& missing : picture.notDrawn)
        require(missing.line >= 1 && missing.line <= lines, "a command not drawn names its line");
    for (const preview::LabelScene& label : picture.labels) {
        require(label.width >= 1 && label.height >= 1, "a label has a size");
        require(label.quantity >= 1, "a label prints at least once");
        for (const preview::DrawnThing& thing : label.things)
            checkThing(thing);
        if (long(label.width) * label.height <= kMaxDotsPainted)
            preview::labelImage(label);
    }
}

}  // namespace zorvik::fuzz
