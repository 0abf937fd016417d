// The label and format commands of a ZPL job, and the dispatch of every command.
#include "preview/zpl_format.h"

#include <algorithm>

#include "preview/zpl_renderer.h"

namespace zorvik::preview {

namespace {

// 4 x 6 inches, the usual shipping label, for a job that does not give its size.
int inchesInDots(int inches, int dotsPerMm) {
    // The product is truncated. At 8 dots/mm, 4 inches is 812.8, which gives 812, and 6 inches
    // gives 1219.
    return static_cast<int>(inches * 25.4 * dotsPerMm);
}

}  // namespace

// A resolution of zero or below is taken as 1 dot/mm.
ZplFormat::ZplFormat(int dotsPerMm) : dotsPerMm_(std::max(1, dotsPerMm)) {}

// The table is built once and shared by every format. Keys are command names without their prefix,
// and the transparent comparator lets `find` work without building a new key. ^FD and ^FV share
// one handler.
const std::map<std::string, ZplFormat::Handler, std::less<>>& ZplFormat::handlers() {
    static const std::map<std::string, Handler, std::less<>> table = {
        {"XA", &ZplFormat::startLabel},
        {"XZ", &ZplFormat::endLabel},
        {"PW", &ZplFormat::printWidth},
        {"LL", &ZplFormat::labelLength},
        {"LH", &ZplFormat::labelHome},
        {"LS", &ZplFormat::labelShift},
        {"LT", &ZplFormat::labelTop},
        {"LR", &ZplFormat::labelReverse},
        {"PO", &ZplFormat::printOrientation},
        {"PQ", &ZplFormat::printQuantity},
        {"CI", &ZplFormat::characterSet},
        {"FO", &ZplFormat::fieldOrigin},
        {"FT", &ZplFormat::fieldTypeset},
        {"FD", &ZplFormat::fieldData},
        {"FV", &ZplFormat::fieldData},
        {"SN", &ZplFormat::serialData},
        {"FS", &ZplFormat::fieldSeparator},
        {"FH", &ZplFormat::fieldHex},
        {"FB", &ZplFormat::fieldBlock},
        {"TB", &ZplFormat::textBlock},
        {"FR", &ZplFormat::fieldReverse},
        {"FW", &ZplFormat::fieldOrientation},
        {"A", &ZplFormat::font},
        {"CF", &ZplFormat::defaultFont},
        {"BY", &ZplFormat::barcodeDefaults},
        {"BC", &ZplFormat::code128},
        {"B3", &ZplFormat::code39},
        {"BA", &ZplFormat::code93},
        {"BK", &ZplFormat::codabar},
        {"B2", &ZplFormat::interleaved2Of5},
        {"BE", &ZplFormat::ean13},
        {"B8", &ZplFormat::ean8},
        {"BU", &ZplFormat::upcA},
        {"B9", &ZplFormat::upcE},
        {"BS", &ZplFormat::eanExtension},
        {"BQ", &ZplFormat::qrCode},
        {"BX", &ZplFormat::dataMatrix},
        {"B7", &ZplFormat::pdf417},
        {"GB", &ZplFormat::graphicBox},
        {"GC", &ZplFormat::graphicCircle},
        {"GE", &ZplFormat::graphicEllipse},
        {"GD", &ZplFormat::graphicDiagonal},
        {"GF", &ZplFormat::graphicField},
        {"DG", &ZplFormat::downloadGraphic},
        {"XG", &ZplFormat::recallGraphic},
        {"DF", &ZplFormat::downloadFormat},
        {"XF", &ZplFormat::recallFormat},
        {"FN", &ZplFormat::fieldNumber},
        // Comments, the prefix changes (the reader follows them) and settings of the print
        // itself (speed, darkness, media), which change nothing in the picture.
        {"FX", &ZplFormat::followedOnly},
        {"CC", &ZplFormat::followedOnly},
        {"CT", &ZplFormat::followedOnly},
        {"PR", &ZplFormat::followedOnly},
        {"MD", &ZplFormat::followedOnly},
        {"SD", &ZplFormat::followedOnly},
        {"MM", &ZplFormat::followedOnly},
        {"MN", &ZplFormat::followedOnly},
        {"MT", &ZplFormat::followedOnly},
    };
    return table;
}

// While a format is being stored, `storeInFormat` takes the command and nothing else is done with
// it.
bool ZplFormat::take(const ZplCommand& command) {
    currentLine_ = command.line;
    if (storeInFormat(command))
        return true;
    auto found = handlers().find(command.name);
    // The control commands (~) followed here are these; they and the prefix changes count
    // anywhere, every other command only inside a label.
    bool control = command.name == "DG" || command.name == "SD" || command.name == "CC" ||
                   command.name == "CT";
    bool anywhere = control || command.name == "XA" || command.name == "FX";
    // A '^' prefix is accepted for every command but DG and SD; any other prefix is accepted only
    // for the control commands. So "~CC" passes, while "^DG" and "~FO" are rejected.
    bool rightPrefix =
        command.prefix == '^' ? command.name != "DG" && command.name != "SD" : control;
    // Unknown commands, commands with the wrong prefix, and commands outside ^XA…^XZ that do not
    // count anywhere are recorded as not drawn.
    if (found == handlers().end() || !rightPrefix || (!label_ && !anywhere)) {
        notDrawn(command);
        return false;
    }
    // This count is how many parameters `ZplParameters` is given: 5 for GF, 4 for DG and 32 for
    // every other command.
    std::size_t count = command.name == "GF" ? 5 : command.name == "DG" ? 4 : 32;
    if (!(this->*(found->second))(ZplParameters(command.parameters, count), command)) {
        notDrawn(command);
        return false;
    }
    return true;
}

// The entry names the command with the prefix it came with, such as "~DG", together with its line.
void ZplFormat::notDrawn(const ZplCommand& command) {
    picture_.notDrawn.push_back({std::string(1, command.prefix) + command.name, command.line});
}

// The picture is moved out, so this is meant to be called once, after the last command.
JobPicture ZplFormat::finish() {
    if (storing_)  // a format that the job never ends is stored, never printed
        label_.reset();
    // A label the job leaves open is ended as if ^XZ had followed.
    if (label_)
        endLabel(ZplParameters(""), {});
    return std::move(picture_);
}

// Field state, the recalled format and the numbered data start fresh with each label. Settings
// such as print width, label home and shift are not reset here, so they carry over to later
// labels.
bool ZplFormat::startLabel(const ZplParameters&, const ZplCommand&) {
    label_.emplace();
    label_->dotsPerMm = dotsPerMm_;
    field_ = {};
    recalled_.reset();
    numberedData_.clear();
    return true;
}

bool ZplFormat::endLabel(const ZplParameters&, const ZplCommand&) {
    if (!label_)
        return false;
    // A field that has no closing ^FS is still ended, and so drawn, before the label closes.
    // Filling the recalled format must come after this, so that the last field's numbered data is
    // already kept.
    endField();
    fillRecalledFormat();
    // A width or length of 0 means none was given, and the size falls back to 4 by 6 inches.
    label_->width = printWidth_ > 0 ? printWidth_ : inchesInDots(4, dotsPerMm_);
    label_->height = labelLength_ > 0 ? labelLength_ : inchesInDots(6, dotsPerMm_);
    label_->upsideDown = upsideDown_;
    label_->reversed = reversed_;
    picture_.labels.push_back(std::move(*label_));
    label_.reset();
    return true;
}

bool ZplFormat::printWidth(const ZplParameters& parameters, const ZplCommand&) {
    // Clamped to 0–32000 dots. An absent value keeps the earlier width.
    printWidth_ = std::clamp(parameters.number(0).value_or(printWidth_), 0, 32000);
    return true;
}

bool ZplFormat::labelLength(const ZplParameters& parameters, const ZplCommand&) {
    labelLength_ = std::clamp(parameters.number(0).value_or(labelLength_), 0, 32000);
    return true;
}

bool ZplFormat::labelHome(const ZplParameters& parameters, const ZplCommand&) {
    // Absent values reset the home to 0; they do not keep the earlier one.
    homeX_ = parameters.number(0).value_or(0);
    homeY_ = parameters.number(1).value_or(0);
    return true;
}

bool ZplFormat::labelShift(const ZplParameters& parameters, const ZplCommand&) {
    shift_ = parameters.number(0).value_or(0);
    return true;
}

bool ZplFormat::labelTop(const ZplParameters& parameters, const ZplCommand&) {
    top_ = parameters.number(0).value_or(0);
    return true;
}

bool ZplFormat::labelReverse(const ZplParameters& parameters, const ZplCommand&) {
    reversed_ = parameters.yes(0, false);
    return true;
}

bool ZplFormat::printOrientation(const ZplParameters& parameters, const ZplCommand&) {
    // Only 'I' turns the label upside down. Any other letter, or none, prints it normally.
    upsideDown_ = parameters.letter(0) == 'I';
    return true;
}

bool ZplFormat::printQuantity(const ZplParameters& parameters, const ZplCommand&) {
    // Dispatch accepts ^PQ only inside a label, so `label_` is always set here. The quantity is at
    // least 1.
    label_->quantity = std::max(1, parameters.number(0).value_or(1));
    return true;
}

bool ZplFormat::characterSet(const ZplParameters& parameters, const ZplCommand&) {
    // Only ^CI28 switches to UTF-8. Any other set makes `drawText` read field bytes as CP1252.
    utf8_ = parameters.number(0) == 28;
    return true;
}

bool ZplFormat::followedOnly(const ZplParameters&, const ZplCommand&) {
    return true;
}

// Commands are handled strictly in order. The result of `take` is not checked because every
// refused command is already recorded in the picture.
JobPicture renderZpl(std::string_view jobText, int dotsPerMm) {
    ZplFormat format(dotsPerMm);
    ZplReader reader(jobText);
    while (std::optional<ZplCommand> command = reader.next())
        format.take(*command);
    return format.finish();
}

}  // namespace zorvik::preview
