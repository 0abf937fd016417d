/*
 * Adds up a module grid's row heights into its height and words the message for a command left
 * undrawn.
 */
#include "preview/label_scene.h"

#include <numeric>

namespace zorvik::preview {

int ModuleThing::height() const {
    return std::accumulate(rowHeights.begin(), rowHeights.end(), 0);
}

std::string NotDrawn::message() const {
    return "no dibujado: " + command + " en la l\xC3\xADnea " + std::to_string(line);
}

}  // namespace zorvik::preview
