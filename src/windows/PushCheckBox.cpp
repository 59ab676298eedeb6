/*
 * Draws a check box as a bordered white field with a tick or cross in the middle and no caption.
 * Painting replaces the base class's entirely, so pressed, checked and focused states show only
 * through what is drawn here.
 */
#include "PushCheckBox.h"

#include "Pictures.h"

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
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so without the reduction
    // the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPixmap picture(isChecked() ? pictures::Tick : pictures::Cross);
    // Centred in device-independent pixels, so a high-resolution picture is not placed by its raw
    // size: 16 wide in a box of 24 starts at 4.
    painter.drawPixmap(QRect(QPoint(), picture.deviceIndependentSize().toSize())
                           .translated((width() - static_cast<int>(picture.deviceIndependentSize().width())) / 2,
                                       (height() - static_cast<int>(picture.deviceIndependentSize().height())) / 2),
                       picture);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

}  // namespace vitrana
