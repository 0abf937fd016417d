/*
 * Tests LabelPreviewPane against a temporary folder that holds a control file and two job files: a
 * plain label with a ^PQ quantity and a barcode command the pane does not draw, and a data file
 * with three records. init rebuilds the folder and the MainState before each test, selects every
 * job file and refreshes the summary, so the print options start from their defaults. Each test
 * shows a file and waits for the pane's shown signal, because the preview arrives later through
 * that signal. It then checks the quantity text, the picture, the list of commands not drawn and
 * the record box.
 */
#include <QSignalSpy>
#include <QtTest>

#include "app/window/label_preview_pane.h"
#include "session/browsing.h"
#include "tests/support/temp_folder.h"

using zorvik::MainState;
using zorvik::window::LabelPreviewPane;

namespace {

// Written as a.lsf so the opened folder has a control file; no test shows it in the pane.
const char* kControl = "0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n";

}  // namespace

class LabelPreviewPaneTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void showsTheLabelWithItsQuantityAndWhatWasNotDrawn();
    void followsThePrintOptionsAndTheRecord();
    void zoomScalesThePicture();
    void saysWhyThereIsNoPicture();

  private:
    // Shows `file` and waits for its preview.
    bool showAndWait(LabelPreviewPane& pane, const std::string& file);

    // Recreated in init, so each test starts from a fresh folder on disk.
    std::unique_ptr<zorvik::testing::TempFolder> folder_;
    MainState state_;
};

void LabelPreviewPaneTest::init() {
    folder_ = std::make_unique<zorvik::testing::TempFolder>();
    folder_->write("a.lsf", kControl);
    folder_->write("one.001",
                   "A\r\n0001\r\nSKU\r\n\r\n^XA^PW400^LL200^FO10,10^GB100,50,50^FS\r\n"
                   "^FO10,100^BZN^FD1^FS\r\n^PQ0012\r\n^XZ\r\n");
    // The 11,22,33 line gives three records, which sets the record box maximum checked in
    // followsThePrintOptionsAndTheRecord.
    folder_->write("data.002",
                   "A\r\n0001\r\nSKU\r\nSK\r\n11,22,33\r\n00TITULO\r\n00^XA^PW300^LL100\r\n"
                   "SK^FO10,10^A0N,40,40^FD\r\n01^FS\r\n99^PQ3^XZ\r\n");
    state_ = MainState();
    QVERIFY(zorvik::openFolder(state_, folder_->path()));
    // Every job file is marked selected before refreshSummary rebuilds the summary.
    state_.folder.jobFiles.selected.assign(state_.folder.jobFiles.names.size(), true);
    zorvik::refreshSummary(state_);
}

bool LabelPreviewPaneTest::showAndWait(LabelPreviewPane& pane, const std::string& file) {
    // The spy is made before showFile, so a shown signal emitted during the call is still counted.
    QSignalSpy shown(&pane, &LabelPreviewPane::shown);
    pane.showFile(state_, file);
    // Waits ten seconds at most; false means the preview never arrived.
    return shown.wait(10000);
}

void LabelPreviewPaneTest::showsTheLabelWithItsQuantityAndWhatWasNotDrawn() {
    LabelPreviewPane pane;
    QVERIFY(showAndWait(pane, "one.001"));
    QCOMPARE(pane.quantityLabel->text(), QString("x 12"));
    QCOMPARE(pane.picture->pixmap().size(), QSize(400, 200));
    QImage picture = pane.picture->pixmap().toImage();
    QCOMPARE(qGray(picture.pixel(50, 30)), 0);  // the filled box
    QCOMPARE(pane.notDrawnList->count(), 1);
    QCOMPARE(pane.notDrawnList->item(0)->text(),
             QString::fromUtf8("no dibujado: ^BZ en la línea 2"));
    // A file without records keeps the record box hidden.
    QVERIFY(pane.recordBox->isHidden());
}

void LabelPreviewPaneTest::followsThePrintOptionsAndTheRecord() {
    LabelPreviewPane pane;
    QVERIFY(showAndWait(pane, "one.001"));
    // With printAll off, the quantity text 5 replaces the file's ^PQ0012, as the next preview
    // reports.
    state_.options.printAll = false;
    zorvik::printAllClicked(state_.options);
    state_.options.quantityText = std::string(1, '5');
    QVERIFY(showAndWait(pane, "one.001"));
    QCOMPARE(pane.quantityLabel->text(), QString("x 5"));

    QVERIFY(showAndWait(pane, "data.002"));
    QVERIFY(!pane.recordBox->isHidden());
    QCOMPARE(pane.recordBox->maximum(), 3);
    QImage first = pane.picture->pixmap().toImage();
    QSignalSpy shown(&pane, &LabelPreviewPane::shown);
    // Moving to record 3 draws the label again, so a new spy waits for the next shown signal.
    pane.recordBox->setValue(3);
    QVERIFY(shown.wait(10000));
    QVERIFY(pane.picture->pixmap().toImage() != first);  // "33" is not "11"
}

void LabelPreviewPaneTest::zoomScalesThePicture() {
    LabelPreviewPane pane;
    QVERIFY(showAndWait(pane, "one.001"));
    // At 50 the 400×200 label draws at 200×100.
    pane.setZoom(50);
    QCOMPARE(pane.picture->pixmap().size(), QSize(200, 100));
    QTest::mouseClick(pane.zoomInButton, Qt::LeftButton);
    // One zoom-in click from 50 gives 67.
    QCOMPARE(pane.zoom(), 67);
}

void LabelPreviewPaneTest::saysWhyThereIsNoPicture() {
    LabelPreviewPane pane;
    // A file that does not exist still emits shown, with no picture and the file's name in the
    // quantity label.
    QVERIFY(showAndWait(pane, "gone.004"));
    QVERIFY(pane.picture->pixmap().isNull());
    QVERIFY2(pane.quantityLabel->text().contains("gone.004"),
             qPrintable(pane.quantityLabel->text()));
}

QTEST_MAIN(LabelPreviewPaneTest)
#include "label_preview_pane_test.moc"
