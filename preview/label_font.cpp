#include "preview/label_font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "preview/glyph_shapes.h"

namespace zorvik::preview {

namespace {

constexpr const char* kCondensedFontFile =
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf";
constexpr const char* kCondensedFamily = "Liberation Sans Narrow";

QString loadFamily() {
    int id = QFontDatabase::addApplicationFont(kCondensedFontFile);
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString(kCondensedFamily) : families.front();
}

}  // namespace

QString LabelFont::family() {
    static const QString name = loadFamily();
    return name;
}

namespace {

QFont unstretched(int height) {
    QFont font(LabelFont::family());
    font.setPixelSize(std::max(1, height));
    font.setBold(true);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The stretch that Qt takes for the face's own width (a condensed face is 75): Qt widens a face
// by the stretch asked for over this one. Stretching through the font keeps its glyphs in Qt's
// cache, where a scaled painter would draw every glyph as a path.
double ownStretch() {
    static const double stretch = [] {
        QFont wide = unstretched(100);
        wide.setStretch(100);
        double natural = QFontMetricsF(unstretched(100)).horizontalAdvance("MMMMMMMMMM");
        double atHundred = QFontMetricsF(wide).horizontalAdvance("MMMMMMMMMM");
        return atHundred > 0 ? 100.0 * natural / atHundred : 100.0;
    }();
    return stretch;
}

}  // namespace

QFont LabelFont::at(int height, int width) {
    QFont font = unstretched(height);
    if (width > 0 && width != height && height > 0) {
        double stretch = ownStretch() * width / height;
        font.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
    }
    return font;
}

int LabelFont::textWidth(std::string_view text, int height, int width, int cellAdvance) {
    if (cellAdvance > 0) {
        QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        // Reckoned in 64 bits and kept far beyond any label, however wide a job makes a cell.
        constexpr long long kFarBeyondAnyLabel = 1 << 24;
        return static_cast<int>(
            std::min(static_cast<long long>(characters.toStdU32String().size()) * cellAdvance,
                     kFarBeyondAnyLabel));
    }
    if (height <= 0)
        return 0;
    return typesetWidth(text, height, width);
}

int LabelFont::baseline(int height) {
    static std::mutex mutex;
    static std::map<int, int> baselines;
    std::lock_guard lock(mutex);
    auto found = baselines.find(height);
    if (found != baselines.end())
        return found->second;
    if (baselines.size() >= 10000)
        baselines.clear();
    QFontMetricsF metrics(at(height));
    return baselines[height] = height - static_cast<int>(std::lround(metrics.descent()));
}

namespace {

// The offscreen platform's notes about the desktop session (no runtime folder, no message bus)
// say nothing about a picture: only Qt's critical messages are shown.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

GuiForText::GuiForText() {
    if (QCoreApplication::instance() != nullptr)
        return;
    qInstallMessageHandler(criticalOnly);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorvik";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    created_ = true;
}

GuiForText::~GuiForText() {
    if (created_)
        delete QCoreApplication::instance();
}

}  // namespace zorvik::preview
