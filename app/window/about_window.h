#pragma once

#include <QDialog>
#include <QLabel>
#include <memory>

#include "app/window/link_label.h"
#include "app/window/splash_window.h"

namespace zorvik::window {

// The about window: a tool window with the splash window's pictures and the maker's web
// address as a link. It is shown modally and hidden again, never destroyed during the run.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The hidden splash instance that the about window takes its pictures from; it also carries
    // the developers' test print tool.
    SplashWindow& sharedSplash() { return *splash_; }

  public slots:
    void visitWebAddress();

  private:
    void takeSplashPictures();

    QLabel* picture_;
    QLabel* logo_;
    LinkLabel* webAddressLink_;

    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace zorvik::window
