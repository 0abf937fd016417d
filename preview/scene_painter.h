#pragma once

#include <string>
#include <vector>

#include <QImage>

#include "preview/label_scene.h"

namespace zorvik::preview {

// The label as a picture, one pixel per dot, black on white: Format_Mono, 1 for ink.
QImage labelImage(const LabelScene& label);

// Writes label as a PNG, one pixel per dot; false when the file cannot be written.
bool writeLabelPng(const LabelScene& label, const std::string& path);

// Writes every label as one page of a PDF, each page the label's true size; false when the
// file cannot be written.
bool writeLabelsPdf(const std::vector<LabelScene>& labels, const std::string& path);

}  // namespace zorvik::preview
