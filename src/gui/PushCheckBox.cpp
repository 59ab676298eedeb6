/*
 * Draws a check box as a bordered white rectangle with a tick or cross centred in it, and takes
 * clicks anywhere inside. QCheckBox keeps the state and does the toggling; painting only reads it.
 */
#include "gui/PushCheckBox.h"

#include "resources/Pictures.h"

#include <QPainter>

namespace vitrana {

PushCheckBox::PushCheckBox(QWidget* parent, const QString& name, const QRect& geometry) : QCheckBox(parent)
{
    setObjectName(name);
    setGeometry(geometry);
}

// The whole box is the toggle, not only an indicator beside a caption.
bool PushCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void PushCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(isDown() ? Qt::black : QColor(128, 128, 128));
    // drawRect's outline reaches one pixel past the rectangle's size, so a box 20 wide is drawn
    // from 0 to 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QSize picture = isChecked() ? pictures::TickSize : pictures::CrossSize;
    const QPointF topLeft((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    if (isChecked())
        pictures::drawTick(painter, topLeft);
    else
        pictures::drawCross(painter, topLeft);
}

}  // namespace vitrana
