#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace vitrana::documents {

// The one colour scale of the documents: a single blue that darkens steadily
// from the best figure (0) to the worst (1), so that its order survives a
// greyscale printer and red-green colour blindness. Black text stays legible
// on its darkest step.
QColor scaleColour(double fromBest);

class PdfCanvas;

// Writes the scale's key where the canvas stands: a strip of its steps
// between "better" and "worse", with a line of explanation after it, then
// `gapAfter` points of space.
void writeScaleKey(PdfCanvas& canvas, const QString& explanation, double gapAfter);

}  // namespace vitrana::documents
