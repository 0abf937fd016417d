/*
 * Helpers for the preview tests. They render a ZPL job at 8 dots per millimetre and find dark
 * pixels and the box around them. They also hand pictures to external barcode decoders or OCR
 * through the shell and read back what those programs print. Pictures for those programs are saved
 * as PNG in a temporary folder, with a white border added first.
 */
#include "tests/preview/picture_checks.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "preview/scene_painter.h"
#include "preview/zpl_renderer.h"
#include "tests/support/temp_folder.h"

namespace zorvik::preview::testing {

namespace {

// Runs the command through popen and gathers everything it prints; a failed popen yields an empty
// string. Trailing newlines and carriage returns are stripped so that one-line results compare
// directly.
std::string outputOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr)
        output += buffer;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

// A quiet zone around the picture, as a printed label has on its stock.
QImage withMargin(const QImage& image, int margin) {
    // Filled white first, so every pixel outside the copied picture reads as not ink.
    QImage framed(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_RGB32);
    framed.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            framed.setPixel(x + margin, y + margin, image.pixel(x, y));
    }
    return framed;
}

}  // namespace

JobPicture renderJob(std::string_view zpl) {
    return renderZpl(zpl, 8);
}

QImage renderLabel(std::string_view zpl, std::size_t index) {
    JobPicture picture = renderJob(zpl);
    if (index >= picture.labels.size())
        return {};
    return labelImage(picture.labels[index]);
}

// A pixel is ink when its gray level is below 128, the middle of the 0 to 255 range.
bool isInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// An empty region means the whole image, and the region is clipped to the image. Every ink pixel
// is united into the box, so a region without ink gives an empty QRect.
QRect inkBox(const QImage& image, QRect region) {
    if (region.isEmpty())
        region = image.rect();
    region &= image.rect();
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool hasProgram(const std::string& name) {
    // command -v prints something only when the shell finds the program, so any output means it is
    // installed.
    return !outputOf("command -v " + name + " 2>/dev/null").empty();
}

std::string decodeWith(const std::string& decoder, const QImage& image) {
    zorvik::testing::TempFolder folder;
    std::string path = (folder.path() / "label.png").string();
    withMargin(image, 40).save(QString::fromStdString(path));
    // The decoder name picks the command line; any name other than zbarimg or dmtxread runs
    // ZXingReader.
    if (decoder == "zbarimg")
        return outputOf("zbarimg --quiet --raw '" + path + "' 2>/dev/null");
    if (decoder == "dmtxread")
        return outputOf("dmtxread --stop-after=1 '" + path + "' 2>/dev/null");
    return outputOf("ZXingReader -bytes '" + path + "' 2>/dev/null");
}

std::string readText(const QImage& image) {
    zorvik::testing::TempFolder folder;
    std::string path = (folder.path() / "label.png").string();
    // tesseract writes its text to standard output because of the - argument, and --psm 6 reads
    // the picture as a single block of text.
    withMargin(image, 20).save(QString::fromStdString(path));
    return outputOf("tesseract '" + path + "' - --psm 6 2>/dev/null");
}

}  // namespace zorvik::preview::testing
