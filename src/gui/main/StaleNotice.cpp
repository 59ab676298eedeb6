/*
 * Places a hidden warning label beside a list as its sibling; setStale() switches the label and
 * the list's accessible description together, and raises a screen reader alert as the label
 * appears.
 */
#include "gui/main/StaleNotice.h"

#include "gui/WarningSign.h"
#include "gui/WindowStyle.h"

#include <QAccessible>
#include <QPainter>

namespace vitrana {

// The list's description is read once, here, and put back when the notice goes, so it has to be
// set beforehand.
StaleNotice::StaleNotice(QWidget* list, const QRect& geometry)
    : QLabel(QStringLiteral("The list shows the last run; press Show Façade Options to bring it up to date."),
             list->parentWidget()),
      m_list(list), m_listDescription(list->accessibleDescription())
{
    setObjectName(QStringLiteral("StaleNotice"));
    setGeometry(geometry);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A pale ground of its own with dark text, legible over the photograph.
    setAutoFillBackground(true);
    setPalette(look::fixedPalette(QColor(255, 244, 214)));
    setIndent(0);
    setContentsMargins(geometry.height() / 2 + 4, 0, 2, 0);
    setAccessibleName(text());
    hide();
}

void StaleNotice::setStale(bool stale)
{
    // Repeated calls with the same state stop here, so the alert is raised once per change to
    // stale.
    if (stale == m_stale)
        return;
    m_stale = stale;
    setVisible(stale);
    m_list->setAccessibleDescription(stale ? text() : m_listDescription);
    if (stale) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void StaleNotice::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // For a notice 40 high the left margin is 40 / 2 + 4 = 24, so the sign is 18 wide, from x = 3
    // to 21, at y = 11.
    const qreal side = contentsMargins().left() - 6;
    look::paintWarningSign(painter, QRectF(3, (height() - side) / 2, side, side));
}

}  // namespace vitrana
