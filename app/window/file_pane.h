#pragma once

#include <QListView>
#include <QListWidget>
#include <QStackedWidget>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "app/window/drive_box.h"
#include "app/window/file_names_model.h"
#include "platform/volumes.h"
#include "session/main_state.h"

namespace zorvik::window {

// The folder browser at the left of the main window: the chain of folders from `/`, the drive
// box, the folder list, and below them the job files, the purchase orders or the distribution
// files, as the view asks.
class FilePane : public QWidget {
    Q_OBJECT
  public:
    explicit FilePane(QWidget* parent = nullptr);

    void showState(const MainState& state);
    void setBusy(bool busy);

  signals:
    // A click in the folder list.
    void folderClicked();
    // A folder opened: a double click or Enter in the folder list, an entry of the folder chain.
    void folderOpened(const std::filesystem::path& folder);
    // A volume chosen in the drive box, with the mount points that the box listed.
    void driveChosen(const std::filesystem::path& volume,
                     const std::vector<std::filesystem::path>& mountPoints);
    // The job files selected, one flag per listed file.
    void jobFilesSelected(const std::vector<bool>& selected);
    // A purchase order clicked (-1: none).
    void purchaseOrderChosen(int row);
    // A distribution file chosen while one at a time may be.
    void distributionFileChosen(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openListedFolder(QListWidgetItem* item);
    void chooseDrive(int index);
    void emitJobFileSelection();
    void emitDistributionFile();
    void showFolder(const std::filesystem::path& folder);
    void fillDriveBox();
    void showCurrentDrive();
    void showView(const MainState& state);
    void showJobFileSelection(const std::vector<bool>& selected);
    void showDistributionFiles(const DistributionView& view);
    void showPurchaseOrders(const PurchaseOrderState& orders);

    FileNamesModel jobFilesModel_;
    FileNamesModel distributionFilesModel_;
    QComboBox* folderChainBox_;
    DriveBox* driveBox_;
    QListWidget* folderList_;
    QStackedWidget* fileLists_;  // the job files, purchase orders and distribution files
    QListView* jobFileList_;
    QListWidget* purchaseOrderList_;
    QListView* distributionFileList_;
    std::vector<platform::Volume> volumes_;
    std::filesystem::path shownFolder_;
    BrowsingMode shownMode_ = BrowsingMode::Standard;
};

}  // namespace zorvik::window
