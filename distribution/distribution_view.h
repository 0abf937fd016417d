#pragma once

#include <string>

#include "jobs/folder_files.h"

namespace zorvik {

// What the distribution view shows of one customer's folder: its file list and the two print
// modes with the style caption.
struct DistributionView {
    FolderFileList files;
    bool fileListEnabled = true;
    bool byStoreVisible = false;  // "Imp. por Tienda"
    bool byStoreChecked = false;
    bool byStyleVisible = false;  // "Imp. por Estilo"
    bool byStyleChecked = false;
    bool styleLabelVisible = false;  // "ESTILO:"
    std::string styleLabelText = "ESTILO:";
};

}  // namespace zorvik
