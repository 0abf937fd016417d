/*
 * Writes a QImage as a 1-bit greyscale PNG through libpng, gathering the encoded bytes in a
 * QByteArray. monochromePng first brings the image to a two-colour form whose index 1 is black.
 * encode then writes its rows straight from the scan lines, using run-length zlib compression and
 * the Up filter, which suit long runs of equal bytes.
 */
#include "preview/monochrome_png.h"

#include <csetjmp>

#include <png.h>
#include <zlib.h>

namespace zorvik::preview {

namespace {

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void noFlush(png_structp) {}

// libpng reports a failure by a long jump back here, so nothing in this function has a
// destructor to skip.
bool encode(const QImage& image, QByteArray* bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // A later libpng failure jumps back to this setjmp with a nonzero value, so this branch frees
    // the structs and reports failure.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, bytes, append, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 1, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_set_invert_mono(png);  // a grey PNG's 0 is black, the picture's 1 is
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<QByteArray> monochromePng(const QImage& image) {
    // An image that is already Mono with black at index 1 is kept as it is; anything else is
    // thresholded to white 0 and black 1, which the inverted write relies on.
    QImage mono =
        image.format() == QImage::Format_Mono && image.colorTable().size() == 2 &&
                image.colorTable()[1] == qRgb(0, 0, 0)
            ? image
            : image.convertToFormat(QImage::Format_Mono, {qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                    Qt::ThresholdDither);
    QByteArray bytes;
    // A failed conversion or encoding yields nullopt rather than a partial PNG.
    if (mono.isNull() || !encode(mono, &bytes))
        return std::nullopt;
    return bytes;
}

}  // namespace zorvik::preview
