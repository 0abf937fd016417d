#include "preview/label_font.h"

#include <cmath>
#include <cstdio>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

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

QFont LabelFont::at(int height) {
    QFont font(family());
    font.setPixelSize(std::max(1, height));
    font.setBold(true);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias |
                                               QFont::ForceOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int LabelFont::textWidth(std::string_view text, int height, int width, int cellAdvance) {
    QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (cellAdvance > 0)
        return static_cast<int>(characters.size()) * cellAdvance;
    if (height <= 0)
        return 0;
    QFontMetricsF metrics(at(height));
    return static_cast<int>(std::lround(metrics.horizontalAdvance(characters) * width / height));
}

int LabelFont::baseline(int height) {
    QFontMetricsF metrics(at(height));
    return height - static_cast<int>(std::lround(metrics.descent()));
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
