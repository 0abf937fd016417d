#pragma once

#include <optional>
#include <string_view>

#include "jobs/printer_language.h"
#include "preview/label_scene.h"

namespace zorvik::preview {

// Draws a job in its printer's language; none for a language without a renderer.
std::optional<JobPicture> renderJob(PrinterLanguage language, std::string_view jobText,
                                    int dotsPerMm = 8);

// How a label of the language begins and ends, for the message of a job without any
// ("^XA ... ^XZ").
std::string_view labelDelimiters(PrinterLanguage language);

}  // namespace zorvik::preview
