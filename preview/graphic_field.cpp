/*
 * Turns a graphic field's ASCII data into rows of bytes. The data is either base64, plain or
 * zlib-compressed and marked by a five-character prefix, or compressed hexadecimal, where letters
 * repeat a digit, a comma or exclamation mark ends a row with zeros or ones, and a colon copies
 * the previous row. HexRows builds whole rows from the hexadecimal, and expandHex feeds it one
 * character at a time. decodeAsciiGraphic checks the size first, then pads or trims the bytes to
 * whole rows.
 */
#include "preview/graphic_field.h"

#include <cctype>
#include <string>

#include <QByteArray>

namespace zorvik::preview {

namespace {

// The largest picture taken: 32 million dots, a 4 in label a metre long at 24 dots/mm.
constexpr int kMaxGraphicBytes = 4 * 1024 * 1024;

// Returns -1 for any character that is not a hexadecimal digit; lower-case a-f count too.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// G-Y count 1-19 and g-z count 20-400 in steps of 20. 0 means no repeat letter, which the caller
// treats as false.
int repeatCount(char c) {
    if (c >= 'G' && c <= 'Y')
        return c - 'G' + 1;
    if (c >= 'g' && c <= 'z')
        return (c - 'g' + 1) * 20;
    return 0;
}

// Expands the compressed hexadecimal into nibbles, row by row.
class HexRows {
  public:
    explicit HexRows(int bytesPerRow) : rowNibbles_(2 * bytesPerRow) {}

    // A run longer than the rest of the row spills into the rows after it, because each full row
    // ends as soon as it is reached.
    void add(char nibble, int times) {
        for (int i = 0; i < times; ++i) {
            row_ += nibble;
            if (static_cast<int>(row_.size()) == rowNibbles_)
                endRow();
        }
    }
    // On an empty row this writes a whole row of the nibble.
    void fillRow(char nibble) { add(nibble, rowNibbles_ - static_cast<int>(row_.size())); }
    // An unfinished row is first padded with zeros, so the copy starts a row of its own; before
    // any finished row, a row of zeros is used.
    void repeatRow() {
        if (!row_.empty())
            fillRow('0');
        row_ = previous_;
        if (row_.empty())
            row_.assign(rowNibbles_, '0');
        endRow();
    }
    std::string finish() {
        if (!row_.empty())
            fillRow('0');
        return std::move(nibbles_);
    }
    std::size_t size() const { return nibbles_.size(); }

  private:
    // previous_ keeps the last finished row for repeatRow.
    void endRow() {
        nibbles_ += row_;
        previous_ = std::move(row_);
        row_.clear();
    }

    int rowNibbles_;
    std::string row_;
    std::string previous_;
    std::string nibbles_;
};

// Repeat letters add up until the next digit: "hIF" gives 40 + 3 = 43 Fs. Input stops once 2 *
// totalBytes nibbles are made, and any other non-space character fails the whole field.
std::optional<std::string> expandHex(std::string_view data, int totalBytes, int bytesPerRow) {
    HexRows rows(bytesPerRow);
    int count = 0;
    for (char c : data) {
        if (rows.size() >= std::size_t(2) * std::size_t(totalBytes))
            break;
        if (int repeat = repeatCount(c)) {
            count += repeat;
        } else if (hexValue(c) >= 0) {
            rows.add(c, count > 0 ? count : 1);
            count = 0;
        } else if (c == ',') {
            rows.fillRow('0');
        } else if (c == '!') {
            rows.fillRow('F');
        } else if (c == ':') {
            rows.repeatRow();
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    return rows.finish();
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view data, bool compressed,
                                                      int totalBytes) {
    // Skips the five-character prefix; anything from the next colon on is left out.
    std::string_view encoded = data.substr(5);
    encoded = encoded.substr(0, encoded.find(':'));
    QByteArray bytes =
        QByteArray::fromBase64(QByteArray(encoded.data(), qsizetype(encoded.size())));
    if (compressed) {
        // qUncompress takes the expected size first, big-endian.
        QByteArray sized(4, '\0');
        for (int i = 0; i < 4; ++i)
            sized[i] =
                static_cast<char>((static_cast<unsigned>(totalBytes) >> (24 - 8 * i)) & 0xFF);
        bytes = qUncompress(sized + bytes);
        // An empty result means the data did not uncompress.
        if (bytes.isEmpty())
            return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

bool acceptedGraphicSize(int totalBytes, int bytesPerRow) {
    return bytesPerRow > 0 && totalBytes > 0 && bytesPerRow <= totalBytes &&
           totalBytes <= kMaxGraphicBytes;
}

std::optional<GraphicBytes> decodeAsciiGraphic(std::string_view data, int totalBytes,
                                               int bytesPerRow) {
    if (!acceptedGraphicSize(totalBytes, bytesPerRow))
        return std::nullopt;
    GraphicBytes graphic;
    graphic.bytesPerRow = bytesPerRow;
    bool z64 = data.substr(0, 5) == ":Z64:";
    if (z64 || data.substr(0, 5) == ":B64:") {
        std::optional<std::vector<std::uint8_t>> bytes = decodeBase64(data, z64, totalBytes);
        if (!bytes)
            return std::nullopt;
        graphic.bytes = std::move(*bytes);
    } else {
        std::optional<std::string> nibbles = expandHex(data, totalBytes, bytesPerRow);
        if (!nibbles)
            return std::nullopt;
        graphic.bytes.reserve(nibbles->size() / 2);
        for (std::size_t i = 0; i + 1 < nibbles->size(); i += 2)
            graphic.bytes.push_back(static_cast<std::uint8_t>(hexValue((*nibbles)[i]) * 16 +
                                                              hexValue((*nibbles)[i + 1])));
    }
    // First pads short data with zeros up to totalBytes, then cuts it to as many whole rows as
    // GraphicBytes counts.
    graphic.bytes.resize(std::size_t(totalBytes), 0);
    graphic.bytes.resize(std::size_t(graphic.rows()) * std::size_t(bytesPerRow));
    return graphic;
}

}  // namespace zorvik::preview
