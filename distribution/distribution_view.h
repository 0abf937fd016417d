#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "distribution/element_list.h"
#include "jobs/folder_files.h"
#include "jobs/text_lines.h"
#include "orders/record_table.h"

namespace zorvik {

// The style label's text while no file's style shows.
inline constexpr std::string_view kStyleLabelAtRest = "ESTILO:";

// What the distribution view shows of one customer's folder: its file list and selection, the
// file loaded last (its table, one element per record and its style), and the two print modes.
struct DistributionView {
    FolderFileList files;
    std::vector<bool> selection;     // by position in files.names
    bool multipleSelection = false;  // all files take part in a print mode
    bool fileListEnabled = true;
    bool byStoreVisible = false;  // "Imp. por Tienda"
    bool byStoreChecked = false;
    bool byStyleVisible = false;  // "Imp. por Estilo"
    bool byStyleChecked = false;
    bool styleLabelVisible = false;  // "ESTILO:"
    std::string styleLabelText = std::string(kStyleLabelAtRest);

    RecordTable table;     // the loaded file's field codes and records, one record per store
    ElementList elements;  // one line per record, or the style in style mode
    std::optional<std::size_t> chosenElement;  // the chosen line of the element list, from 1
    // The loaded file's style and FD value, which the style print looks for in every file.
    std::string rememberedStyle;
    std::string rememberedFdValue;

    bool isSelected(std::size_t index) const;
    std::vector<std::string> selectedNames() const;
    void selectOnly(std::optional<std::size_t> index);
    void selectAll();
    // No file loaded: no table, no elements, none chosen.
    void forgetLoadedFile();

    // "Mostrar por Orden de Compra" hides while a print mode is on.
    bool hidesPurchaseOrderBox() const { return byStoreChecked || byStyleChecked; }
};

}  // namespace zorvik
