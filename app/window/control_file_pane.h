#pragma once

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <string>
#include <vector>

#include "app/window/clickable_picture.h"
#include "app/window/file_names_model.h"
#include "jobs/control_file.h"

namespace zorvik::window {

// The header panel: what the folder's control file says of the job (customer, supplier,
// confirmation, date, labels, printer language), the control files and the icon that prints
// the control file.
class ControlFilePane : public QFrame {
    Q_OBJECT
  public:
    explicit ControlFilePane(QWidget* parent = nullptr);

    void showControlFile(const ControlFileView& control,
                         const std::vector<std::string>& controlFileNames);
    void setBusy(bool busy);

  signals:
    // The print icon: print the control file as it stands.
    void printRequested();

  private:
    QLabel* customerValue_;
    QLabel* supplierValue_;
    QLabel* confirmationValue_;
    QLabel* dateValue_;
    QLabel* labelsValue_;
    QLabel* printerLanguageValue_;
    FileNamesModel controlFilesModel_;
    QListView* controlFileList_;
    ClickablePicture* printControlFileIcon_;
    QLabel* controlFileCaption_;
};

}  // namespace zorvik::window
