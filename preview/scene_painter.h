#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "preview/label_scene.h"

namespace zorvik::preview {

// Paints `label` on `painter`, one unit per printer dot, on a background already white.
void paintLabel(const LabelScene& label, QPainter& painter);

// The label as a picture, one pixel per dot, black on white.
QImage labelImage(const LabelScene& label);

// A label's picture (labelImage) as one bit per dot, 1 for ink.
QImage monochrome(const QImage& image);

// Writes label as a PNG, one pixel per dot; false when the file cannot be written.
bool writeLabelPng(const LabelScene& label, const std::string& path);

// Writes every label as one page of a PDF, each page the label's true size; false when the
// file cannot be written.
bool writeLabelsPdf(const std::vector<LabelScene>& labels, const std::string& path);

}  // namespace zorvik::preview
