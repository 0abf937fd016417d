#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "jobs/control_file.h"
#include "jobs/summary_list.h"
#include "jobs/text_lines.h"

namespace zorvik {

// A list of file names of one folder, read under one mask.
struct FolderFileList {
    std::filesystem::path folder;
    std::vector<std::string> names;
};

// The job-file list with its multiple selection.
struct JobFileList : FolderFileList {
    std::vector<bool> selected;

    bool anySelected() const;
    void setNames(std::vector<std::string> newNames);
};

enum class BrowsingMode { Standard, PurchaseOrder, Distribution };

// What the file pane shows besides the lists themselves.
struct ViewState {
    BrowsingMode mode = BrowsingMode::Standard;
    bool purchaseOrderChecked = false;  // "Mostrar por Orden de Compra"
    bool purchaseOrderEnabled = true;
    bool byStoreVisible = false;  // "Imp. por Tienda"
    bool byStoreChecked = false;
    bool byStyleVisible = false;  // "Imp. por Estilo"
    bool byStyleChecked = false;
    bool styleLabelVisible = false;  // "ESTILO:"
    std::string styleLabelText = "ESTILO:";
    bool distributionFileListEnabled = true;
};

// The "Opciones de Impresion" box.
struct PrintOptions {
    bool printAll = true;               // "Imprime Todo"
    bool printOnly = false;             // "Imprime solo"
    bool labelsCaptionChecked = false;  // "  Etiquetas": a second face of "Imprime solo"
    bool changeSensor = false;          // "Cambia Sensor"
    std::string quantityText;           // the quantity field, as typed
    bool quantityFieldVisible = false;
};

enum class PlatformMode { Win95, WinNT };

inline constexpr const char* kDefaultPrinterLabel = "Impresora Predeterminada";

// The printer list and the choice made in it.
struct PrinterSelection {
    std::vector<std::string> printers;
    std::optional<std::size_t> selected;
    std::string chosenLabel = kDefaultPrinterLabel;  // "Seleccionada:"
    PlatformMode mode = PlatformMode::WinNT;
};

// Everything that the main window holds for a run of the program, visible or not. Handlers
// change it; the window only mirrors it.
struct MainState {
    std::filesystem::path currentFolder;  // the folder caption; also the working folder
    // The folder that each volume was left in through the drive box, by mount point.
    std::map<std::filesystem::path, std::filesystem::path> volumeFolders;
    JobFileList jobFiles;
    FolderFileList controlFiles;
    FolderFileList archives;
    FolderFileList distributionFiles;
    bool expansionEnabled = false;  // the archive button and its progress bar

    SummaryList summary;
    std::filesystem::path controlFilePath;
    Lines controlFileLines;
    HeaderPanel header;
    bool controlWidgetsVisible = false;  // print icon, "Archivo de Control", progress bars

    int headerProgress = 0;   // the header panel's hidden progress bar
    int printProgress = 0;    // the progress bar by "Imprimir"
    int archiveProgress = 0;  // the progress bar of the archive expansion

    ViewState view;
    PrintOptions options;
    PrinterSelection printers;
};

}  // namespace zorvik
