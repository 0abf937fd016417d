/*
 * Lays out the archive strip on a grid and turns its clicks into two signals: the archive icon and
 * "Descomprimir" both ask to expand, the logo and the web address both ask to open the address.
 * The owner fills the list through showArchives and disables the controls during work through
 * setBusy.
 */
#include "app/window/archive_pane.h"

#include <QGridLayout>

#include "app/window/pane_widgets.h"
#include "app/window/pictures.h"
#include "app/window/web_address.h"

namespace zorvik::window {

ArchivePane::ArchivePane(QWidget* parent)
    : QFrame(parent),
      archiveList_(named(fileListView(&archivesModel_, this), "archiveList")),
      expandArchiveIcon_(named(new ClickablePicture(archiveIcon(), this), "expandArchiveIcon")),
      expandArchiveLink_(named(new LinkLabel("Descomprimir", this), "expandArchiveLink")),
      logo_(named(new ClickablePicture(logoPicture(), this), "logo")),
      webAddressLink_(named(new LinkLabel(kWebAddress, this), "webAddressLink")) {
    framePane(this);
    archiveList_->setFixedSize(210, 44);
    QString archiveHint = "Descomprime los Archivos *.ZVK";
    expandArchiveIcon_->setToolTip(archiveHint);
    expandArchiveLink_->setToolTip(archiveHint);
    auto* versionCaption = new QLabel("ZVK 9.0", this);
    versionCaption->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(boldCaption("Archivo de Etiquetas:", this), 0, 0);
    layout->addWidget(archiveList_, 1, 0);
    layout->addWidget(expandArchiveIcon_, 1, 1);
    layout->addWidget(expandArchiveLink_, 1, 2);
    // Column 3 takes all spare width, pushing the logo, version and web address to the right edge.
    layout->setColumnStretch(3, 1);
    // The logo spans both rows of column 4.
    layout->addWidget(logo_, 0, 4, 2, 1);
    layout->addWidget(versionCaption, 0, 5, Qt::AlignRight);
    layout->addWidget(webAddressLink_, 1, 5, Qt::AlignRight);

    connect(expandArchiveIcon_, &ClickablePicture::clicked, this, &ArchivePane::expandRequested);
    connect(expandArchiveLink_, &LinkLabel::clicked, this, &ArchivePane::expandRequested);
    connect(logo_, &ClickablePicture::clicked, this, &ArchivePane::webAddressRequested);
    connect(webAddressLink_, &LinkLabel::clicked, this, &ArchivePane::webAddressRequested);
    // Only the hover colour is set here; restLink, called by the owner, puts the resting colour
    // back.
    connect(expandArchiveLink_, &LinkLabel::mouseMoved, this,
            [this] { expandArchiveLink_->setTextColour(LinkLabel::kHoverColour); });
}

void ArchivePane::showArchives(const std::vector<std::string>& names) {
    archivesModel_.setNames(names);
}

void ArchivePane::setBusy(bool busy) {
    // The expand icon and link are not in this list, so setBusy leaves them as they are.
    for (QWidget* control : {static_cast<QWidget*>(archiveList_), static_cast<QWidget*>(logo_),
                             static_cast<QWidget*>(webAddressLink_)})
        control->setEnabled(!busy);
}

void ArchivePane::restLink() {
    expandArchiveLink_->setTextColour(LinkLabel::kRestColour);
}

}  // namespace zorvik::window
