/*
 * Picks the renderer for a job's printer language, handing it the job text and the resolution, and
 * names how a label of each language begins and ends for messages.
 */
#include "preview/job_renderer.h"

#include "preview/dpl_renderer.h"
#include "preview/monarch_renderer.h"
#include "preview/sbpl_renderer.h"
#include "preview/zpl_renderer.h"

namespace zorvik::preview {

std::optional<JobPicture> renderJob(PrinterLanguage language, std::string_view jobText,
                                    int dotsPerMm) {
    switch (language) {
        case PrinterLanguage::Zebra:
            return renderZpl(jobText, dotsPerMm);
        case PrinterLanguage::Datamax:
            return renderDpl(jobText, dotsPerMm);
        case PrinterLanguage::Sato:
            return renderSbpl(jobText, dotsPerMm);
        case PrinterLanguage::Monarch:
            return renderMonarch(jobText, dotsPerMm);
        // A language with no renderer gets no picture at all, which callers can tell apart from a
        // job that drew nothing.
        default:
            return std::nullopt;
    }
}

std::string_view labelDelimiters(PrinterLanguage language) {
    switch (language) {
        case PrinterLanguage::Datamax:
            return "<STX>L ... E";
        case PrinterLanguage::Sato:
            return "<ESC>A ... <ESC>Z";
        case PrinterLanguage::Monarch:
            return "{B,...}";
        // Zebra and any other language fall back to the ZPL delimiters.
        default:
            return "^XA ... ^XZ";
    }
}

}  // namespace zorvik::preview
