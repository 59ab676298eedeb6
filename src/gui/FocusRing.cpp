#include "gui/FocusRing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

namespace vitrana {

FocusRing::FocusRing(QWidget* area, Rings rings) : QWidget(area->window()), m_area(area), m_rings(rings)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    // A window laid out in panes moves its controls when it is resized.
    if (rings == Rings::FocusedControl)
        parentWidget()->installEventFilter(this);
}

// The widget the ring goes around for the focused one, or nullptr when the
// focus lies outside the area.
QWidget* FocusRing::ringed(QWidget* focused) const
{
    if (!focused || focused == m_area || !m_area->isAncestorOf(focused))
        return nullptr;
    if (m_rings == Rings::FocusedControl) {
        QWidget* parent = focused->parentWidget();
        if (parent != m_area && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
            return parent;
        return focused;
    }
    // A drop-down box is ringed as a whole when its text part has the focus.
    QWidget* target = focused;
    while (target && target->parentWidget() != m_area)
        target = target->parentWidget();
    return target;
}

void FocusRing::follow(QWidget* focused)
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = ringed(focused);
    if (!m_target) {
        hide();
        return;
    }
    if (m_rings == Rings::FocusedControl)
        m_target->installEventFilter(this);
    placeAround(m_target);
}

void FocusRing::placeAround(QWidget* target)
{
    const QRect place(target->mapTo(parentWidget(), QPoint()), target->size());
    setGeometry(place.adjusted(-Width, -Width, Width, Width));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved =
        event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest;
    if (moved && m_target && (watched == m_target || watched == parentWidget()))
        placeAround(m_target);
    return QWidget::eventFilter(watched, event);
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
