// Shows the state of the main window in its panes.
#include <algorithm>

#include "app/window/archive_pane.h"
#include "app/window/control_file_pane.h"
#include "app/window/distribution_boxes.h"
#include "app/window/elided_label.h"
#include "app/window/file_pane.h"
#include "app/window/label_preview_pane.h"
#include "app/window/main_window.h"
#include "app/window/options_pane.h"
#include "app/window/pane_widgets.h"
#include "app/window/printer_pane.h"
#include "app/window/remembered_place.h"
#include "app/window/summary_pane.h"

namespace zorvik::window {

// Every pane is redrawn from state_ in full on each call. The folder goes to the remembered place
// only when it differs from the last one written, so repeated mirrors write nothing new.
void MainWindow::mirrorState() {
    folderCaption_->setFullText(fromPath(state_.folder.current));
    if (state_.folder.current != rememberedFolder_) {
        rememberedFolder_ = state_.folder.current;
        rememberFolder(rememberedFolder_);
    }
    filePane_->showState(state_);
    archivePane_->showArchives(state_.folder.archives.names);
    controlFilePane_->showControlFile(state_.control, state_.folder.controlFiles.names);
    summaryPane_->showState(state_);
    distributionBoxes_->showView(state_.distribution);
    optionsPane_->showOptions(state_.options, state_.control.widgetsVisible, state_.printProgress);
    printerPane_->showPrinters(state_.printers);
    followLabelPreview();
}

void MainWindow::followLabelPreview() {
    if (!labelPreview_->isVisible())
        return;
    // A refresh of the summary list loses its current line: the file shown stays while it is in the
    // list.
    int row = summaryPane_->chosenLine();
    // When the pane's line is out of range, such as -1 after a refresh, the name of the file
    // already in the preview is kept instead.
    std::string file = row >= 0 && row < static_cast<int>(state_.summary.size())
                           ? state_.summary[std::size_t(row)].fileName
                           : labelPreview_->fileName();
    bool listed = std::any_of(state_.summary.begin(), state_.summary.end(),
                              [&](const SummaryEntry& entry) { return entry.fileName == file; });
    // Distribution mode, an empty name, or a file that no summary entry names any longer all clear
    // the preview instead of showing a stale label.
    if (state_.mode == BrowsingMode::Distribution || file.empty() || !listed) {
        labelPreview_->clear();
        return;
    }
    labelPreview_->showFile(state_, file);
}

}  // namespace zorvik::window
