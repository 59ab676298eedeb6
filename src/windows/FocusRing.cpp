#include "FocusRing.h"

#include <QApplication>
#include <QPainter>

namespace vitrana {

FocusRing::FocusRing(QWidget* area) : QWidget(area->window()), m_area(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

// The ring goes around the child of the area that holds the focus, so a
// drop-down box is ringed as a whole when its text part has the focus.
void FocusRing::follow(QWidget* focused)
{
    QWidget* target = focused;
    while (target && target->parentWidget() != m_area)
        target = target->parentWidget();
    if (!target) {
        hide();
        return;
    }
    const QRect place(target->mapTo(parentWidget(), QPoint()), target->size());
    setGeometry(place.adjusted(-Width, -Width, Width, Width));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), Width));
    painter.setBrush(Qt::NoBrush);
    const qreal half = Width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace vitrana
