/*
 * Paints a filled triangle with an exclamation mark, both scaled to the given rectangle, and
 * restores the painter's state afterwards.
 */
#include "gui/WarningSign.h"

#include <QPainter>
#include <QPainterPath>

namespace vitrana::look {

void paintWarningSign(QPainter& painter, const QRectF& area)
{
    static const QColor Amber(176, 96, 0);  // 4.5:1 on white
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(area.center().x(), area.top());
    triangle.lineTo(area.bottomRight());
    triangle.lineTo(area.bottomLeft());
    triangle.closeSubpath();
    painter.fillPath(triangle, Amber);
    QFont font = painter.font();
    font.setBold(true);
    // An area 20 high gives a 14 pixel mark; at 8 high the computed 5 is raised to 6.
    font.setPixelSize(qMax(6, int(area.height() * 0.7)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Lowering the top edge by a fifth moves the centre down by a tenth, towards the triangle's
    // wider part.
    painter.drawText(area.adjusted(0, area.height() * 0.2, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
    painter.restore();
}

}  // namespace vitrana::look
