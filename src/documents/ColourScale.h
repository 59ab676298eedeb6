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

// The scale's key: a strip of its steps between "better" and "worse" labels,
// with a line of explanation after it; returns the height used.
double paintScaleKey(QPainter& painter, const QPointF& at, double width, const QString& explanation);

}  // namespace vitrana::documents
