#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "session/main_state.h"

namespace zorvik::window {

// What the preview of one label shows: the picture, how many print, what was not drawn.
struct LabelPreview {
    QImage picture;
    long quantity = 0;
    std::size_t records = 0;  // a data file's records; 0 for an ordinary file
    QStringList notDrawn;
    QString problem;  // why there is no picture, in the operator's words
};

// The label of the chosen summary line as the printer would draw it, from the bytes that
// "Imprimir" would send with the current print options: zoomable, with the quantity that would
// print ("x 12") and the list of what was not drawn beneath it. For a data file a record is
// chosen. Drawn off the window's thread; nothing is sent.
class LabelPreviewPane : public QWidget {
    Q_OBJECT
  public:
    explicit LabelPreviewPane(QWidget* parent = nullptr);
    ~LabelPreviewPane() override;

    // Shows `fileName` of the folder open in `state`, with its print options; draws again only
    // when the file, the folder, the options or the record changed.
    void showFile(const MainState& state, const std::string& fileName);
    // Shows nothing (no summary line is chosen).
    void clear();
    // The file shown; empty when none.
    const std::string& fileName() const { return fileName_; }

    // The zoom in percent of printer dots (100: one screen pixel per dot).
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    QLabel* quantityLabel;
    QLabel* picture;
    QScrollArea* pictureArea;
    QSpinBox* recordBox;
    QLabel* recordCaption;
    QListWidget* notDrawnList;
    QToolButton* zoomOutButton;
    QToolButton* zoomInButton;
    QToolButton* fitButton;

  signals:
    // A preview was drawn and is shown (for tests and the screenshot).
    void shown();

  private:
    void startDrawing();
    void drawingDone();
    void showPicture();

    MainState state_;  // the folder, control file and options of the file shown
    std::string fileName_;
    std::string shownKey_;  // what the preview shown (or being drawn) was drawn from
    LabelPreview shownPreview_;
    QFutureWatcher<LabelPreview> drawing_;
    bool drawAgain_ = false;  // asked for another preview while one was being drawn
    int zoom_ = 100;
};

}  // namespace zorvik::window
