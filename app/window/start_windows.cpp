/*
 * Starts the windowed program. It shows the splash for two seconds, builds the main window with
 * the CUPS spooler factory, and hands it the about and batch windows. It then runs the event loop
 * until the main window reports it has closed.
 */
#include "app/window/start_windows.h"

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/window/about_window.h"
#include "app/window/batch_window.h"
#include "app/window/main_window.h"
#include "app/window/splash_window.h"
#include "platform/cups_spooler.h"
#include "session/utilities.h"

namespace zorvik::window {

namespace {

constexpr int kSplashMilliseconds = 2000;

void showSplash() {
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    QApplication::setApplicationName(QStringLiteral("Acerca de Zorvik 8.0"));
    SplashWindow::delay(kSplashMilliseconds);
    splash->hide();
}

}  // namespace

int runWindows(int argc, char** argv, const StartOptions& options) {
    QApplication application(argc, argv);
    showSplash();
    MainWindow mainWindow(platform::makeCupsSpooler);
    // about and batch have mainWindow as parent but are declared after it. As locals they are
    // destroyed first and leave the parent's child list, so the parent never deletes them a second
    // time. Keep this order.
    AboutWindow about(&mainWindow);
    PortBatchWindow batch(&mainWindow);
    mainWindow.setAboutWindow(&about);
    mainWindow.setBatchWindow(&batch);
    installArchiveProgram(UtilityPrograms::besideThisProgram());
    QObject::connect(&mainWindow, &MainWindow::closed, &application, &QApplication::quit);
    mainWindow.show();
    // Whatever opening the folder has to say shows over the window, once it is up.
    if (options.selectFiles) {
        // A zero-delay timer runs once the event loop has started, after the window is up. The
        // reference capture is valid because exec() runs inside this function.
        QTimer::singleShot(0, &mainWindow,
                           [&] { mainWindow.openAndSelect(options.folder, options.names); });
    }
    return application.exec();
}

}  // namespace zorvik::window
