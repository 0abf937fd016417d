/*
 * Drives the whole MainWindow through mouse, keyboard and direct calls against a temporary folder
 * with a control file, three job files and a subfolder, then checks what the widgets show and what
 * MainState holds. Widgets and actions are found by object name through childOf, so the names used
 * here must match those the window gives them. init clears the stored settings, writes the files,
 * shows the window, waits for it to be exposed and opens the folder; cleanup destroys the window
 * before the folder. Modal messages are gathered with answerModals, which runs the given actions
 * and returns the texts the dialogs showed.
 */
#include "app/window/main_window.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <QtWidgets>
#include <filesystem>
#include <memory>

#include "app/window/about_window.h"
#include "app/window/elided_label.h"
#include "app/window/label_preview_pane.h"
#include "app/window/link_label.h"
#include "tests/app/modal_answers.h"
#include "tests/app/window_children.h"
#include "tests/support/temp_folder.h"

using zorvik::testing::answerModals;
using zorvik::testing::childOf;
using zorvik::window::ElidedLabel;
using zorvik::window::LabelPreviewPane;
using zorvik::window::LinkLabel;
using zorvik::window::MainWindow;
namespace fs = std::filesystem;

namespace {

std::string controlFile(const std::string& supplier) {
    return "0042\r\n2\r\n3\r\n4\r\n" + supplier +
           "\r\nConfirm:   1234567890\r\nEtiquetas: 100 etiquetas\r\nFecha:     12/12/2026\r\n"
           "ZEBRA\r\n^PQ\r\n";
}

// The mouse moving over `widget`, as the window system reports it.
void moveMouseOver(QWidget* widget) {
    // Sent straight to the widget as a move with no button held, the way hovering arrives, so the
    // link reacts without a real cursor.
    QPointF inside(2, 2);
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Catches the web addresses that the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Every URL handed to open, in order.
    QList<QUrl> opened;
  public slots:
    // Registered by name as the https handler, so QDesktopServices calls this slot instead of a
    // browser.
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void quantityFieldTakesOnlyDigitsPointAndMinus_data();
    void quantityFieldTakesOnlyDigitsPointAndMinus();
    void enterInAnEditFieldMovesTheFocusOn();
    void ctrlSOrCtrlQClosesTheWindowFromAnywhere();
    void summaryIsSortedAndColouredAtEachChangeOfLabelStock();
    void labelPreviewFollowsTheChosenLineAndTheOptions();
    void deselectingTheLastFileEmptiesSummaryAndHeader();
    void distributionSupplierSwitchesTheView_data();
    void distributionSupplierSwitchesTheView();
    void openingAFolderReturnsToTheStandardView();
    void shellFolderBoxListsTheChainAndOpensAnEntry();
    void unreadableJobFileShowsTheMessageAndKeepsEarlierLines();
    void missingControlFileShowsTheMessageAfterTheSummary();
    void linksTurnBlueUnderTheMouseAndOpenTheWebAddress();
    void aboutWindowShowsModallyFromTheMenu();
    void theNextWindowOpensInTheLastFolderWhileItExists();
    void selectOpensTheFolderAndSaysWhatIsWrongOverTheWindow();
    void aDistributionFileLoadsItsElementsAndTheStoreBoxTakesEveryFile();
    void thePurchaseOrderBoxListsTheOrdersAndAClickChoosesAGroup();

  private:
    void selectByMouse(const QString& name);
    QStringList summaryTexts() const;
    QListWidgetItem* folderItem(const QString& name) const;

    // Rebuilt in init for each test, so every test writes into a fresh temporary folder.
    std::unique_ptr<zorvik::testing::TempFolder> folder_;
    // The window's widget or action of that name.
    template <typename Child>
    Child* child(const char* name) const {
        return childOf<Child>(window_.get(), name);
    }

    // Declared after folder_, so even implicit destruction removes the window before the folder;
    // cleanup resets both explicitly in that order.
    std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::init() {
    QSettings("Zorvik", "zorvik").clear();  // no place remembered from another test
    folder_ = std::make_unique<zorvik::testing::TempFolder>();
    folder_->write("job.lsf", controlFile("ACME LABELS"));
    folder_->write("one.001", "B1\r\n0001\r\nSKU-ONE\r\n^XA\r\n");
    folder_->write("two.002", "A2\r\n12\r\n\r\n^XA\r\n");
    folder_->write("three.003", "B3\r\n0003\r\nOC 123\r\n^XA\r\n");
    // sub holds one job file, which openingAFolderReturnsToTheStandardView counts after opening
    // it.
    folder_->write("sub/x.001", "C\r\n1\r\n2\r\n");
    // No parent, so the test alone owns the window through window_.
    window_ = std::make_unique<MainWindow>(nullptr);
    window_->show();
    // Waiting for exposure lets later clicks land on laid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->showFolder(folder_->path());
}

void MainWindowTest::cleanup() {
    window_.reset();
    folder_.reset();
}

void MainWindowTest::selectByMouse(const QString& name) {
    // Finds the exact display text in the job file list and Ctrl+clicks its centre, which toggles
    // that row's selection without clearing the others.
    QListView* list = child<QListView>("jobFileList");
    QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name,
                                                 1, Qt::MatchExactly);
    // A failed QVERIFY2 here returns only from this helper, and its message names the entry that
    // was not found.
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    // Scrolling first puts the row inside the viewport, so visualRect gives a point that can be
    // clicked.
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(found.first()).center());
}

QStringList MainWindowTest::summaryTexts() const {
    // Reads the summary's display texts from top to bottom, in the order the window sorted them.
    QStringList texts;
    QAbstractItemModel* model = child<QListView>("summaryList")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

QListWidgetItem* MainWindowTest::folderItem(const QString& name) const {
    for (int i = 0; i < child<QListWidget>("folderList")->count(); ++i) {
        QListWidgetItem* item = child<QListWidget>("folderList")->item(i);
        // Matches the name as the last word of the trimmed item text, so any text before it must
        // end in a blank.
        if (item->text().trimmed().endsWith(" " + name))
            return item;
    }
    // nullptr when no item ends that way.
    return nullptr;
}

// Each row pairs what is typed with what the field keeps: letters, blanks and the non-ASCII ñ are
// dropped, and a backspace removes the last kept character, so 12 then backspace leaves 1.
void MainWindowTest::quantityFieldTakesOnlyDigitsPointAndMinus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << "0123456789"
                            << "0123456789";
    QTest::newRow("point and minus") << "-1.5"
                                     << "-1.5";
    QTest::newRow("letters and blanks") << "1a b2"
                                        << "12";
    QTest::newRow("accented letter") << QString::fromUtf8("3ñ4") << "34";
    QTest::newRow("backspace") << "12\b"
                               << "1";
}

void MainWindowTest::quantityFieldTakesOnlyDigitsPointAndMinus() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTest::mouseClick(child<QCheckBox>("printOnlyCheck"), Qt::LeftButton);  // shows the field
    QVERIFY(child<QLineEdit>("quantityEdit")->isVisible());
    QVERIFY(!child<QLineEdit>("quantityPlaceholder")->isVisible());
    // Print only and print all exclude each other: the click also unchecks print all.
    QVERIFY(!child<QCheckBox>("printAllCheck")->isChecked());
    child<QLineEdit>("quantityEdit")->setFocus();
    for (QChar character : typed) {  // one event per key: keyClicks refuses non-ASCII text
        // Letter keys are sent as upper-case code points, as Qt key codes use, while the event
        // text keeps the character typed; backspace goes as Key_Backspace, which the edit handles
        // by key code.
        int key = character == '\b' ? int(Qt::Key_Backspace) : int(character.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(child<QLineEdit>("quantityEdit"), &press);
    }
    QCOMPARE(child<QLineEdit>("quantityEdit")->text(), expected);
    // MainState's quantityText holds the same text as the field.
    QCOMPARE(QString::fromStdString(window_->state().options.quantityText), expected);
    QApplication::clipboard()->setText("9x");
    child<QLineEdit>("quantityEdit")->paste();  // refused whole: it holds a letter
    QCOMPARE(child<QLineEdit>("quantityEdit")->text(), expected);
}

void MainWindowTest::enterInAnEditFieldMovesTheFocusOn() {
    QTest::mouseClick(child<QCheckBox>("printOnlyCheck"), Qt::LeftButton);
    // The window must be active for keyboard focus to hold, so the test activates it and waits
    // before setting focus.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    child<QLineEdit>("quantityEdit")->setFocus();
    // QTRY_VERIFY polls, because focus changes can arrive through the event loop.
    QTRY_VERIFY(child<QLineEdit>("quantityEdit")->hasFocus());
    QTest::keyClicks(child<QLineEdit>("quantityEdit"), "5");
    // Return moves focus off the field but keeps the typed 5.
    QTest::keyClick(child<QLineEdit>("quantityEdit"), Qt::Key_Return);
    QVERIFY(!child<QLineEdit>("quantityEdit")->hasFocus());
    QCOMPARE(child<QLineEdit>("quantityEdit")->text(), QString("5"));
}

void MainWindowTest::ctrlSOrCtrlQClosesTheWindowFromAnywhere() {
    // Each key in turn; the window is shown again because the first pass leaves it closed.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_Q}) {
        window_->show();
        QSignalSpy closed(window_.get(), &MainWindow::closed);
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Focus is put on a list, not on an edit field, to check that the shortcut works from any
        // child.
        child<QListView>("jobFileList")->setFocus();
        QTest::keyClick(child<QListView>("jobFileList"), key, Qt::ControlModifier);
        // closed fires exactly once for each shortcut, and the window ends hidden.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window_->isVisible());
    }
}

void MainWindowTest::labelPreviewFollowsTheChosenLineAndTheOptions() {
    // A label with ^PQ0004, so the preview shows x 4 before the typed quantity replaces it.
    folder_->write("four.004",
                   "A4\r\n0004\r\nSKU\r\n\r\n^XA^FO10,10^GB50,50,50^FS\r\n^PQ0004\r\n^XZ\r\n");
    // The folder is shown again so the new file appears in the job file list.
    window_->showFolder(folder_->path());
    selectByMouse("four.004");
    child<QAction>("labelPreviewAction")->trigger();
    QVERIFY(child<LabelPreviewPane>("labelPreview")->isVisible());
    // Choosing the summary row tells the preview which file to draw.
    child<QListView>("summaryList")
        ->setCurrentIndex(child<QListView>("summaryList")->model()->index(0, 0));
    // The preview is drawn later, so the text is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(child<LabelPreviewPane>("labelPreview")->quantityLabel->text(),
                              QString("x 4"), 10000);
    QTest::mouseClick(child<QCheckBox>("printOnlyCheck"), Qt::LeftButton);
    // Typing 9 into the quantity field reaches the preview without any further click.
    QTest::keyClicks(child<QLineEdit>("quantityEdit"), "9");
    QTRY_COMPARE_WITH_TIMEOUT(child<LabelPreviewPane>("labelPreview")->quantityLabel->text(),
                              QString("x 9"), 10000);
    QVERIFY(!child<LabelPreviewPane>("labelPreview")->picture->pixmap().isNull());
}

void MainWindowTest::summaryIsSortedAndColouredAtEachChangeOfLabelStock() {
    for (const char* name : {"one.001", "two.002", "three.003"})
        selectByMouse(name);
    // Sorted by stock letter first, so two.002 (A) leads although it was selected second.
    QCOMPARE(summaryTexts(),
             (QStringList{"A   ,  two.002  ,  12  ,  ", "B   ,  one.001  ,  0001  ,  SKU-ONE",
                          "B   ,  three.003  ,  0003  ,  OC 123"}));
    // Colour is checked twice: through the model's ForegroundRole and through a pixel of that
    // exact colour inside the row as drawn.
    const QColor red(255, 0, 0), green(0, 128, 0);
    QAbstractItemModel* model = child<QListView>("summaryList")->model();
    QList<QColor> expected = {red, green, red};
    // Lays out the items now, so visualRect and the grabbed image agree.
    child<QListView>("summaryList")->doItemsLayout();
    QImage drawn = child<QListView>("summaryList")->viewport()->grab().toImage();
    for (int row = 0; row < 3; ++row) {
        QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), expected[row]);
        QRect cell = child<QListView>("summaryList")->visualRect(index);
        bool painted = false;
        // Scans the row's rectangle until one pixel has the expected colour; a single match is
        // enough.
        for (int y = cell.top(); y <= cell.bottom() && !painted; ++y) {
            for (int x = cell.left(); x <= cell.right() && !painted; ++x) {
                painted = drawn.pixelColor(x, y) == expected[row];
            }
        }
        QVERIFY2(painted, qPrintable(QString("row %1 is not drawn in its colour").arg(row)));
    }
    QCOMPARE(child<QLabel>("customerValue")->text(), QString("0042"));
    QCOMPARE(child<QLabel>("printerLanguageValue")->text(), QString("ZEBRA"));
    QVERIFY(child<QLabel>("printControlFileIcon")->isVisible());
}

void MainWindowTest::deselectingTheLastFileEmptiesSummaryAndHeader() {
    selectByMouse("one.001");
    QCOMPARE(summaryTexts().size(), 1);
    QVERIFY(child<QLabel>("printControlFileIcon")->isVisible());
    selectByMouse("one.001");  // a second Ctrl+click deselects it
    // With nothing selected, the header is emptied as well as the summary.
    QVERIFY(summaryTexts().isEmpty());
    for (QLabel* value : {child<QLabel>("customerValue"), child<QLabel>("supplierValue"),
                          child<QLabel>("confirmationValue"), child<QLabel>("dateValue"),
                          child<QLabel>("labelsValue"), child<QLabel>("printerLanguageValue")}) {
        QVERIFY(value->text().isEmpty());
    }
    // Both the control file icon and its caption are hidden.
    QVERIFY(!child<QLabel>("printControlFileIcon")->isVisible());
    QVERIFY(!child<QLabel>("controlFileCaption")->isVisible());
}

void MainWindowTest::distributionSupplierSwitchesTheView_data() {
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<bool>("switches");
    // The supplier must match the marker exactly: one trailing blank keeps the standard view.
    QTest::newRow("marker") << "TENIS VELMOR" << true;
    QTest::newRow("marker and a blank") << "TENIS VELMOR " << false;
}

void MainWindowTest::distributionSupplierSwitchesTheView() {
    QFETCH(QString, supplier);
    QFETCH(bool, switches);
    // The control file is rewritten after init opened the folder, and the switch is checked after
    // the selection click without reopening the folder.
    folder_->write("job.lsf", controlFile(supplier.toStdString()));
    selectByMouse("one.001");
    // In the distribution view, the distribution list, element list and style caption replace the
    // job file list, purchase orders are disabled and the summary stays empty.
    QCOMPARE(child<QListView>("distributionFileList")->isVisible(), switches);
    QCOMPARE(child<QListView>("jobFileList")->isVisible(), !switches);
    QCOMPARE(child<QListView>("elementList")->isVisible(), switches);
    QCOMPARE(child<QLabel>("styleCaption")->isVisible(), switches);
    QCOMPARE(child<QCheckBox>("purchaseOrderCheck")->isEnabled(), !switches);
    QCOMPARE(summaryTexts().isEmpty(), switches);
    QVERIFY(child<QLabel>("printControlFileIcon")->isVisible());
}

void MainWindowTest::openingAFolderReturnsToTheStandardView() {
    folder_->write("job.lsf", controlFile("TENIS VELMOR"));
    selectByMouse("one.001");
    // Precondition: the distribution view is on before the subfolder is opened.
    QVERIFY(child<QListView>("distributionFileList")->isVisible());

    QListWidgetItem* sub = folderItem("sub");
    QVERIFY(sub != nullptr);
    // A double-click as the mouse makes it: a click, then the second press.
    QTest::mouseClick(child<QListWidget>("folderList")->viewport(), Qt::LeftButton, {},
                      child<QListWidget>("folderList")->visualItemRect(sub).center());
    QTest::mouseDClick(child<QListWidget>("folderList")->viewport(), Qt::LeftButton, {},
                       child<QListWidget>("folderList")->visualItemRect(sub).center());
    fs::path subFolder = folder_->path() / "sub";
    // The caption keeps the full path even when it is elided on screen.
    QCOMPARE(child<zorvik::window::ElidedLabel>("folderCaption")->fullText(),
             QString::fromStdString(subFolder.string()));
    // Opening a folder also changes the process working folder.
    QCOMPARE(fs::current_path(), subFolder);
    QVERIFY(child<QListView>("jobFileList")->isVisible());
    QVERIFY(!child<QListView>("distributionFileList")->isVisible());
    QVERIFY(!child<QListView>("elementList")->isVisible());
    QVERIFY(!child<QLabel>("styleCaption")->isVisible());
    // printByStoreCheck, one of the distribution view's controls, is hidden again.
    QVERIFY(!child<QCheckBox>("printByStoreCheck")->isVisible());
    QVERIFY(child<QCheckBox>("purchaseOrderCheck")->isEnabled());
    // Only x.001 is listed, the one job file in sub.
    QCOMPARE(child<QListView>("jobFileList")->model()->rowCount(), 1);

    // From sub, the parent is found in the folder list by its own folder name.
    child<QListWidget>("folderList")
        ->setCurrentItem(folderItem(QString::fromStdString(folder_->path().filename().string())));
    QTest::keyClick(child<QListWidget>("folderList"),
                    Qt::Key_Return);  // Enter opens it too
    QCOMPARE(fs::current_path(), folder_->path());
}

void MainWindowTest::shellFolderBoxListsTheChainAndOpensAnEntry() {
    QComboBox* shell = child<QComboBox>("folderChainBox");
    // The chain box starts at the root / and its current entry is the full path of the open
    // folder.
    QCOMPARE(shell->itemText(0), QString("/"));
    QCOMPARE(shell->currentText(), QString::fromStdString(folder_->path().string()));
    // Entries run from the root down, so count() - 2 is the parent of the last entry, which is the
    // current one.
    int parent = shell->count() - 2;
    // activated is emitted directly, as a choice from the list would emit it, without opening the
    // popup.
    emit shell->activated(parent);
    QCOMPARE(fs::current_path(), folder_->path().parent_path());
    QCOMPARE(shell->currentText(), QString::fromStdString(folder_->path().parent_path().string()));
}

void MainWindowTest::unreadableJobFileShowsTheMessageAndKeepsEarlierLines() {
    selectByMouse("one.001");
    // Removing the file after the list was read makes the next click fail to open it.
    fs::remove(folder_->path() / "two.002");
    // answerModals closes the error box and returns its text.
    QStringList messages = answerModals([this] { selectByMouse("two.002"); });
    QString path = QString::fromStdString((folder_->path() / "two.002").string());
    QCOMPARE(messages, QStringList{"Cannot open file " + path});
    // The failed file adds no line, and the earlier line stays.
    QCOMPARE(summaryTexts(), QStringList{"B   ,  one.001  ,  0001  ,  SKU-ONE"});
    selectByMouse("two.002");  // the window goes on with the next event
    selectByMouse("three.003");
    QCOMPARE(summaryTexts().size(), 2);
}

void MainWindowTest::missingControlFileShowsTheMessageAfterTheSummary() {
    // With job.lsf removed, the folder is left and opened again so the window reads it without a
    // control file.
    fs::remove(folder_->path() / "job.lsf");
    window_->showFolder(folder_->path() / "sub");
    window_->showFolder(folder_->path());
    QStringList messages = answerModals([this] {
        selectByMouse("one.001");
        selectByMouse("two.002");
    });
    // The list-index error followed by a line naming the folder, once for each selection click.
    QString message = QString("List index out of bounds (0)\nLa carpeta ") +
                      folder_->path().c_str() + " no tiene archivo de control (*.lsf).";
    QCOMPARE(messages, QStringList(2, message));
    // The summary still fills: the message follows the lines being added.
    QCOMPARE(summaryTexts().size(), 2);
    QVERIFY(child<QLabel>("printControlFileIcon")->isVisible());
}

void MainWindowTest::linksTurnBlueUnderTheMouseAndOpenTheWebAddress() {
    // Links are navy at rest and blue while the mouse is over them.
    const QColor blue(0, 0, 255), navy(0, 0, 128);
    QCOMPARE(child<LinkLabel>("refreshPrintersLink")->textColour(), navy);
    moveMouseOver(child<LinkLabel>("refreshPrintersLink"));
    QCOMPARE(child<LinkLabel>("refreshPrintersLink")->textColour(), blue);
    moveMouseOver(child<LinkLabel>("expandArchiveLink"));
    QCOMPARE(child<LinkLabel>("expandArchiveLink")->textColour(), blue);
    // A move over the central widget, outside both links, turns each back to navy.
    moveMouseOver(window_->centralWidget());
    QCOMPARE(child<LinkLabel>("refreshPrintersLink")->textColour(), navy);
    QCOMPARE(child<LinkLabel>("expandArchiveLink")->textColour(), navy);

    UrlCatcher catcher;
    // Until unset, QDesktopServices calls catcher.open for https URLs instead of a browser.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QTest::mouseClick(child<LinkLabel>("webAddressLink"), Qt::LeftButton);
    // The logo click also opens an https address, which makes two.
    QTest::mouseClick(child<QLabel>("logo"), Qt::LeftButton);
    // Unset before the catcher goes out of scope, so a later test cannot reach a destroyed object.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened.size(), 2);
    QCOMPARE(catcher.opened.first().scheme(), QString("https"));
}

void MainWindowTest::aboutWindowShowsModallyFromTheMenu() {
    // Parented to the main window and handed to it through setAboutWindow.
    zorvik::window::AboutWindow about(window_.get());
    window_->setAboutWindow(&about);
    // Twice, so opening from the menu a second time shows the same title again.
    for (int time = 0; time < 2; ++time) {
        QStringList seen = answerModals([this] { child<QAction>("aboutAction")->trigger(); });
        QCOMPARE(seen, QStringList{" Acerca de Zorvik v 9.0"});
    }
    // The about window's pictures come from its shared splash and are compared pixel for pixel as
    // images.
    QCOMPARE(childOf<QLabel>(&about, "picture")->pixmap().toImage(),
             about.sharedSplash().picture().toImage());
    QCOMPARE(childOf<QLabel>(&about, "logo")->pixmap().toImage(),
             about.sharedSplash().logo().toImage());
}

void MainWindowTest::theNextWindowOpensInTheLastFolderWhileItExists() {
    // The first window is destroyed before the next is made, and the next still opens in sub.
    window_->showFolder(folder_->path() / "sub");
    window_.reset();
    MainWindow next(nullptr);
    QCOMPARE(QString(next.state().folder.current.c_str()),
             QString((folder_->path() / "sub").c_str()));
    QCOMPARE(childOf<ElidedLabel>(&next, "folderCaption")->fullText(),
             QString((folder_->path() / "sub").c_str()));

    // Once sub is deleted, the remembered folder no longer exists.
    fs::remove_all(folder_->path() / "sub");
    MainWindow after(nullptr);  // the folder is gone: the working folder, as on a first start
    QCOMPARE(QString(after.state().folder.current.c_str()), QString(fs::current_path().c_str()));
}

void MainWindowTest::selectOpensTheFolderAndSaysWhatIsWrongOverTheWindow() {
    QStringList messages = answerModals([this] {
        // One real file and one unknown name: the real one is selected, and the other gives one
        // message naming it and the folder.
        window_->openAndSelect(folder_->path(), {"one.001", "nothing.009"});
    });
    QCOMPARE(messages, QStringList{QString("nothing.009 no es un archivo de etiquetas de ") +
                                   folder_->path().c_str()});
    QCOMPARE(summaryTexts(), QStringList{"B   ,  one.001  ,  0001  ,  SKU-ONE"});
    // A folder that does not exist gives only the cannot-open message.
    messages = answerModals([this] { window_->openAndSelect(folder_->path() / "none", {}); });
    QCOMPARE(messages, QStringList{QString("No se puede abrir la carpeta ") +
                                   (folder_->path() / "none").c_str()});
}

void MainWindowTest::aDistributionFileLoadsItsElementsAndTheStoreBoxTakesEveryFile() {
    folder_->write("job.lsf", controlFile("TENIS VELMOR"));
    folder_->write("v.004", "A\r\n0001\r\nSKU\r\n07,11\r\n009,12,010,24\r\n03:S1\r\n07S:\r\n");
    // Shown again so v.004 is listed.
    window_->showFolder(folder_->path());
    selectByMouse("one.001");  // the control file turns the pane into the distribution view
    QListView* files = child<QListView>("distributionFileList");
    QModelIndexList found = files->model()->match(files->model()->index(0, 0), Qt::DisplayRole,
                                                  "v.004", 1, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // A plain click on the file loads its elements and makes it the only summary line.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualRect(found.first()).center());
    QAbstractItemModel* elements = child<QListView>("elementList")->model();
    QCOMPARE(elements->rowCount(), 2);
    QCOMPARE(elements->index(1, 0).data().toString(),
             QString("Elemeto ( 2 )   ===>   010   24   "));
    // The first element becomes current when the file loads.
    QCOMPARE(child<QListView>("elementList")->currentIndex().row(), 0);
    QCOMPARE(child<QLabel>("styleCaption")->text(), QString("ESTILO: S1"));
    QCOMPARE(summaryTexts(), QStringList{"A   ,  v.004  ,  0001  ,  SKU"});
    QTest::mouseClick(child<QListView>("elementList")->viewport(), Qt::LeftButton, {},
                      child<QListView>("elementList")->visualRect(elements->index(1, 0)).center());
    // chosenElement counts from 1: clicking row 1 stores 2.
    QCOMPARE(window_->state().distribution.chosenElement, std::optional<std::size_t>(2));

    // Print by store selects every distribution file, disables the list and replaces the summary
    // with a single heading line.
    QTest::mouseClick(child<QCheckBox>("printByStoreCheck"), Qt::LeftButton);
    QCOMPARE(summaryTexts(), QStringList{"< IMPRIMIR POR TIENDA:  >"});
    QVERIFY(!child<QCheckBox>("purchaseOrderCheck")->isVisible());
    QVERIFY(!child<QCheckBox>("printByStyleCheck")->isVisible());
    QVERIFY(!files->isEnabled());
    QCOMPARE(files->selectionModel()->selectedRows().size(), files->model()->rowCount());
    // Unchecking it clears the summary and enables the list again.
    QTest::mouseClick(child<QCheckBox>("printByStoreCheck"), Qt::LeftButton);
    QVERIFY(summaryTexts().isEmpty());
    QVERIFY(files->isEnabled());
}

void MainWindowTest::thePurchaseOrderBoxListsTheOrdersAndAClickChoosesAGroup() {
    // Rewritten with the same content as in init.
    folder_->write("three.003", "B3\r\n0003\r\nOC 123\r\n^XA\r\n");
    // click() toggles the box without needing a position in the layout.
    child<QCheckBox>("purchaseOrderCheck")->click();
    QVERIFY(window_->state().orders.checked);
    // Checking the box switches the mode to PurchaseOrder, and the order list replaces the job
    // file list.
    QCOMPARE(int(window_->state().mode), int(zorvik::BrowsingMode::PurchaseOrder));
    QVERIFY(child<QListWidget>("purchaseOrderList")->isVisible());
    QVERIFY(!child<QListView>("jobFileList")->isVisible());
    QCOMPARE(child<QListWidget>("purchaseOrderList")->count(), 1);
    QCOMPARE(child<QListWidget>("purchaseOrderList")->item(0)->text(), QString("OC 123"));
    QListWidget* orders = child<QListWidget>("purchaseOrderList");
    QTest::mouseClick(orders->viewport(), Qt::LeftButton, {},
                      orders->visualItemRect(orders->item(0)).center());
    // The group: the files up to and including the order's own, in name order.
    QCOMPARE(summaryTexts(), (QStringList{"B   ,  one.001  ,  0001  ,  SKU-ONE",
                                          "B   ,  three.003  ,  0003  ,  OC 123"}));
    // A second click unchecks the box and brings back the job file list.
    child<QCheckBox>("purchaseOrderCheck")->click();
    QVERIFY(child<QListView>("jobFileList")->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
