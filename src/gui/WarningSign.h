#pragma once

class QPainter;
class QRectF;

namespace vitrana::look {

// A warning sign filling the area: an amber triangle with a white "!", a
// shape that reads without its colour, dark enough for the white ground.
void paintWarningSign(QPainter& painter, const QRectF& area);

}  // namespace vitrana::look
