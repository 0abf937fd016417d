#include "print/label_job.h"

namespace zorvik {

namespace {
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";
}

std::string selectedFileTitle(const std::string& summaryLine) {
    return kTitlePrefix + summaryLine;
}

}  // namespace zorvik
