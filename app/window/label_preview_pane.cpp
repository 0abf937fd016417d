/*
 * Draws the preview of one label on a worker thread and shows it in a zoomable scroll area.
 * showFile copies the folder, control file and options into state_ and builds a key from them, the
 * file and the record. It starts a drawing only when that key changed. If a drawing is already
 * running, it sets drawAgain_ instead, and drawingDone throws the stale result away and starts
 * over from the latest state_. A finished result goes into shownPreview_, which drives the record
 * box, the quantity or problem text, the not-drawn list and showPicture's scaling by zoom_.
 */
#include "app/window/label_preview_pane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"
#include "preview/job_renderer.h"
#include "preview/label_font.h"
#include "preview/scene_painter.h"
#include "session/label_preview_job.h"

namespace zorvik::window {

namespace {

// Steps for the + and - buttons. A zoom that lies between two steps moves to the nearest step in
// that direction: at 80, + gives 100 and - gives 75.
constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 100, 150, 200, 300, 400};

// Draws the preview; runs off the window's thread.
LabelPreview drawPreview(const MainState& state, const std::string& fileName, std::size_t record) {
    // Starts with no picture, quantity 0 and records 0, so any early return shows only its problem
    // text.
    LabelPreview preview;
    try {
        PreviewJob job = previewJob(state, fileName, record);
        // Set before rendering, so the record box gets its range even when drawing fails further
        // on.
        preview.records = job.records;
        // An empty result is reported as the printer's language being unknown.
        std::optional<preview::JobPicture> drawn = preview::renderJob(job.language, job.text);
        if (!drawn) {
            preview.problem = QString::fromUtf8(
                "La vista previa no conoce el lenguaje de la impresora (línea 9 del archivo de "
                "control).");
            return preview;
        }
        for (const preview::NotDrawn& missing : drawn->notDrawn)
            preview.notDrawn << QString::fromStdString(missing.message());
        // Only the first label is pictured, and only its quantity is shown.
        if (drawn->labels.empty()) {
            preview.problem =
                QString::fromStdString("El archivo no tiene ninguna etiqueta (" +
                                       std::string(preview::labelDelimiters(job.language)) + ").");
            return preview;
        }
        preview.quantity = drawn->labels.front().quantity;
        preview.picture = preview::labelImage(drawn->labels.front());
    } catch (const RunTimeError& error) {
        preview.problem = QString::fromStdString(textForDisplay(error.fullText()));
    }
    return preview;
}

// What a preview is drawn from: another key, another picture.
std::string keyOf(const MainState& state, const std::string& fileName, int record) {
    const PrintOptions& options = state.options;
    return state.folder.current.string() + '\n' + fileName + '\n' + std::to_string(record) + '\n' +
           (options.printAll ? "T" : "S") + options.quantityText +
           (options.changeSensor ? "\nC" : "\n-");
}

}  // namespace

LabelPreviewPane::LabelPreviewPane(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Vista previa de la etiqueta");
    // Loaded here, on the window's thread, before any drawing off it.
    preview::LabelFont::at(10, 5);
    quantityLabel = new QLabel(this);
    quantityLabel->setStyleSheet("font-weight: bold; font-size: 16pt; color: rgb(0, 0, 128);");
    recordCaption = new QLabel("Registro:", this);
    recordBox = new QSpinBox(this);
    // Records are counted from 1; the maximum is set only once a drawing reports how many records
    // there are.
    recordBox->setMinimum(1);
    zoomOutButton = new QToolButton(this);
    zoomOutButton->setText("-");
    zoomInButton = new QToolButton(this);
    zoomInButton->setText("+");
    fitButton = new QToolButton(this);
    fitButton->setText("Ajustar");
    picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    pictureArea = new QScrollArea(this);
    pictureArea->setWidget(picture);
    // The picture keeps the size that showPicture gives it, so a large zoom scrolls instead of
    // being squeezed into the viewport.
    pictureArea->setWidgetResizable(false);
    pictureArea->setAlignment(Qt::AlignCenter);
    pictureArea->setBackgroundRole(QPalette::Dark);
    notDrawnList = new QListWidget(this);
    notDrawnList->setMaximumHeight(90);

    auto* top = new QHBoxLayout;
    top->addWidget(quantityLabel, 1);
    top->addWidget(recordCaption);
    top->addWidget(recordBox);
    top->addSpacing(12);
    top->addWidget(zoomOutButton);
    top->addWidget(zoomInButton);
    top->addWidget(fitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pictureArea, 1);
    layout->addWidget(notDrawnList);
    // The record controls stay hidden until a drawn preview reports a data file.
    recordCaption->hide();
    recordBox->hide();
    notDrawnList->hide();

    connect(&drawing_, &QFutureWatcher<LabelPreview>::finished, this,
            &LabelPreviewPane::drawingDone);
    // A new record redraws the same file. This is ignored when no file is shown. Passing state_
    // itself makes showFile skip its copy.
    connect(recordBox, &QSpinBox::valueChanged, this, [this] {
        if (!fileName_.empty())
            showFile(state_, fileName_);
    });
    connect(zoomInButton, &QToolButton::clicked, this, [this] {
        // Takes the first step above the current zoom. At 400 or more there is none, and nothing
        // happens.
        for (int step : kZoomSteps) {
            if (step > zoom_)
                return setZoom(step);
        }
    });
    connect(zoomOutButton, &QToolButton::clicked, this, [this] {
        // Walks the steps from the largest down. At 25 or less nothing happens.
        for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
            if (*step < zoom_)
                return setZoom(*step);
        }
    });
    connect(fitButton, &QToolButton::clicked, this, [this] {
        if (shownPreview_.picture.isNull())
            return;
        QSize room = pictureArea->viewport()->size();
        // Each axis gives the percent that would fit, and the smaller one wins. A 500x300 viewport
        // and a 1000x400 picture give 50 and 75, so the zoom becomes 50. max(1, ...) avoids
        // dividing by zero.
        int across = 100 * room.width() / std::max(1, shownPreview_.picture.width());
        int down = 100 * room.height() / std::max(1, shownPreview_.picture.height());
        setZoom(std::clamp(std::min(across, down), 10, 400));
    });
}

LabelPreviewPane::~LabelPreviewPane() {
    // Blocks until a running drawing ends, so the watcher is not destroyed while its future is
    // still running.
    drawing_.waitForFinished();
}

void LabelPreviewPane::showFile(const MainState& state, const std::string& fileName) {
    // When called with state_ itself (from the record box), nothing is copied. Otherwise only the
    // folder, control file and options are taken.
    if (&state != &state_) {
        state_.folder = state.folder;
        state_.control = state.control;
        state_.options = state.options;
    }
    if (fileName != fileName_) {
        // Blocked so that going back to record 1 for a new file does not fire valueChanged and
        // call showFile again from inside itself.
        QSignalBlocker quiet(recordBox);
        recordBox->setValue(1);
    }
    fileName_ = fileName;
    std::string key = keyOf(state_, fileName_, recordBox->value());
    // A matching key means this preview is already shown or already being drawn.
    if (key == shownKey_)
        return;
    shownKey_ = key;
    // Only one drawing runs at a time. The latest request wins, because startDrawing reads state_
    // when it starts.
    if (drawing_.isRunning()) {
        drawAgain_ = true;
        return;
    }
    startDrawing();
}

void LabelPreviewPane::startDrawing() {
    // Cleared before starting, so any request that arrives during this drawing sets it again.
    drawAgain_ = false;
    // The worker gets copies: the window's state goes on changing meanwhile.
    drawing_.setFuture(QtConcurrent::run(drawPreview, state_, fileName_,
                                         static_cast<std::size_t>(recordBox->value())));
}

void LabelPreviewPane::drawingDone() {
    // The result is stale, so shownPreview_ keeps the older preview until the newer drawing ends.
    if (drawAgain_) {
        startDrawing();
        return;
    }
    shownPreview_ = drawing_.result();
    {
        // Blocked because setMaximum may lower the value, and without the blocker that would
        // trigger another showFile.
        QSignalBlocker quiet(recordBox);
        bool dataFile = shownPreview_.records > 0;
        // At least 1, so an ordinary file with 0 records still leaves the box a valid range.
        recordBox->setMaximum(std::max<int>(1, static_cast<int>(shownPreview_.records)));
        recordCaption->setVisible(dataFile);
        recordBox->setVisible(dataFile);
    }
    // The problem text takes the quantity's place and wraps, since it can be a long sentence.
    quantityLabel->setText(shownPreview_.problem.isEmpty()
                               ? QString("x %1").arg(shownPreview_.quantity)
                               : shownPreview_.problem);
    quantityLabel->setWordWrap(!shownPreview_.problem.isEmpty());
    notDrawnList->clear();
    notDrawnList->addItems(shownPreview_.notDrawn);
    notDrawnList->setVisible(!shownPreview_.notDrawn.isEmpty());
    showPicture();
    emit shown();
}

void LabelPreviewPane::clear() {
    fileName_.clear();
    shownKey_.clear();
    // With a null picture, Ajustar does nothing and showPicture empties the label.
    shownPreview_ = {};
    quantityLabel->clear();
    notDrawnList->clear();
    notDrawnList->hide();
    recordCaption->hide();
    recordBox->hide();
    showPicture();
}

void LabelPreviewPane::setZoom(int percent) {
    // Keeps manual and fitted zoom alike between 10 and 400 percent.
    zoom_ = std::clamp(percent, 10, 400);
    showPicture();
}

void LabelPreviewPane::showPicture() {
    const QImage& label = shownPreview_.picture;
    if (label.isNull()) {
        picture->clear();
        // Shrinks the label to nothing so the scroll area has nothing to scroll.
        picture->resize(0, 0);
        return;
    }
    // Scales both sides by the percentage: 800x600 at 50 gives 400x300.
    QSize size = label.size() * zoom_ / 100;
    // Smooth when made smaller, so that thin lines stay visible; dot for dot when larger.
    Qt::TransformationMode mode = zoom_ < 100 ? Qt::SmoothTransformation : Qt::FastTransformation;
    picture->setPixmap(QPixmap::fromImage(label.scaled(size, Qt::KeepAspectRatio, mode)));
    picture->resize(size);
    picture->setFrameShape(QFrame::Box);
}

}  // namespace zorvik::window
