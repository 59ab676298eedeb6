/*
 * Keeps a warning widget in step with one line edit: each text change is read as a threshold, and
 * the resulting note sets both tooltips, both accessible texts and whether the mark shows.
 */
#include "gui/main/ThresholdMark.h"

#include "core/selection/ThresholdReading.h"

#include "gui/WarningSign.h"

#include <QLineEdit>
#include <QLocale>
#include <QPainter>

namespace vitrana {

ThresholdMark::ThresholdMark(QLineEdit* box, const QString& subject, const QString& description, const QRect& geometry)
    : QWidget(box->parentWidget()), m_box(box), m_subject(subject), m_description(description)
{
    setObjectName(box->objectName() + QStringLiteral("Mark"));
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    connect(box, &QLineEdit::textChanged, this, &ThresholdMark::follow);
    // textChanged tells only of later changes, so the text already in the box is read here.
    follow(box->text());
}

void ThresholdMark::follow(const QString& text)
{
    const std::string separator = m_box->locale().decimalPoint().toStdString();
    m_note = QString::fromStdString(readingNote(readThreshold(text.toStdString()), separator));
    m_box->setToolTip(m_note);
    setToolTip(m_note);
    // One arg() call fills all three places in a single pass, so a "%2" within the subject would
    // not be taken for a place.
    setAccessibleName(
        m_note.isEmpty()
            ? QString()
            : QStringLiteral("%1 threshold: %2%3").arg(m_subject, m_note.left(1).toLower(), m_note.mid(1)));
    m_box->setAccessibleDescription(m_note.isEmpty() ? m_description : m_description + QStringLiteral(". ") + m_note);
    setVisible(!m_note.isEmpty());
}

void ThresholdMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    look::paintWarningSign(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace vitrana
