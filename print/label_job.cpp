#include "print/label_job.h"

namespace zorvik {

namespace {
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";
}

WorkFile workFileOf(std::string windowsPath, const Lines& lines) {
    return {std::move(windowsPath), joinWithCrLf(lines)};
}

std::string selectedFileTitle(const std::string& summaryLine) {
    return kTitlePrefix + summaryLine;
}

}  // namespace zorvik
