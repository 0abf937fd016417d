#pragma once

#include <string>
#include <string_view>

#include <QFont>

namespace zorvik::preview {

// The label printer's scalable font, stood in for by a condensed sans bold: a text of height h
// and width w dots is the font at h pixels, stretched across by w / h. Needs a QGuiApplication.
class LabelFont {
  public:
    // The font at `height` pixels, stretched across to `width` (none when 0).
    static QFont at(int height, int width = 0);
    // The width in dots of `text` (UTF-8) at height x width, or in cells of `cellAdvance` dots.
    static int textWidth(std::string_view text, int height, int width, int cellAdvance = 0);
    // Where the baseline lies below the top of a character cell `height` dots high.
    static int baseline(int height);
    // The family in use: the condensed font when it is installed.
    static QString family();
};

// Makes sure that a QGuiApplication exists, so that text can be measured and drawn: creates one
// on the offscreen platform when the program has none (the command line, tests, benchmarks).
class GuiForText {
  public:
    GuiForText();
    ~GuiForText();
    GuiForText(const GuiForText&) = delete;
    GuiForText& operator=(const GuiForText&) = delete;

  private:
    bool created_ = false;
};

}  // namespace zorvik::preview
