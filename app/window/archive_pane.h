#pragma once

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <string>
#include <vector>

#include "app/window/clickable_picture.h"
#include "app/window/file_names_model.h"
#include "app/window/link_label.h"

namespace zorvik::window {

// The top of the main window: the folder's label archives with "Descomprimir", and the maker's
// logo, version and web address.
class ArchivePane : public QFrame {
    Q_OBJECT
  public:
    explicit ArchivePane(QWidget* parent = nullptr);

    void showArchives(const std::vector<std::string>& names);
    void setBusy(bool busy);
    // "Descomprimir" back in its resting colour once the mouse has left it.
    void restLink();

  signals:
    // The archive icon or "Descomprimir": expand the first archive.
    void expandRequested();
    // The logo or the web address.
    void webAddressRequested();

  private:
    FileNamesModel archivesModel_;
    QListView* archiveList_;
    ClickablePicture* expandArchiveIcon_;
    LinkLabel* expandArchiveLink_;
    ClickablePicture* logo_;
    LinkLabel* webAddressLink_;
};

}  // namespace zorvik::window
