/*
 * Turns a figure's distance from the best into a blue blended between fixed steps, and writes the
 * key that explains it. The key takes its boxes from scaleColour itself, so that a change to the
 * steps shows in both.
 */
#include "documents/pdf/ColourScale.h"

#include "documents/pdf/PdfCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vitrana::documents {
namespace {

// Steps of even lightness from near white to a mid blue.
const std::array<QColor, 6> Steps = {QColor(247, 251, 255), QColor(222, 235, 247), QColor(198, 219, 239),
                                     QColor(158, 202, 225), QColor(120, 178, 216), QColor(86, 152, 205)};
// Equal to the size of Steps, so that the boxes, at 0, 0.2 and on to 1, show the steps themselves
// and not blends.
constexpr int KeySteps = 6;

QColor mix(const QColor& a, const QColor& b, double f)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

// The key: a strip of the scale's steps between "better" and "worse", with
// a line of explanation after it; returns the height used.
double paintScaleKey(QPainter& painter, const QPointF& at, double width, const QString& explanation)
{
    const double height = 11;
    const QFont font = documentFont(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString better = QStringLiteral("Key: better");
    const QString worse = QStringLiteral("worse");
    const double betterWidth = painter.fontMetrics().horizontalAdvance(better) + 4;
    const double swatch = 16;
    QPointF p = at;
    painter.drawText(QRectF(p.x(), p.y(), betterWidth, height), Qt::AlignLeft | Qt::AlignVCenter, better);
    p.rx() += betterWidth;
    for (int i = 0; i < KeySteps; ++i) {
        const QRectF box(p.x() + i * swatch, p.y() + 1, swatch, height - 2);
        painter.fillRect(box, scaleColour(static_cast<double>(i) / (KeySteps - 1)));
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(box);
    }
    p.rx() += KeySteps * swatch + 4;
    painter.setPen(Qt::black);
    const double worseWidth = painter.fontMetrics().horizontalAdvance(worse) + 8;
    painter.drawText(QRectF(p.x(), p.y(), worseWidth, height), Qt::AlignLeft | Qt::AlignVCenter, worse);
    p.rx() += worseWidth;
    // The 100 only gives the measuring a rectangle to start from; the text is drawn in the height
    // its wrapped lines need.
    const QRectF rest(p.x(), p.y(), at.x() + width - p.x(), 100);
    const QString text = keptTogether(explanation);
    const QRectF used = painter.boundingRect(rest, Qt::TextWordWrap, text);
    painter.drawText(QRectF(rest.topLeft(), QSizeF(rest.width(), used.height())), Qt::TextWordWrap, text);
    // A short or empty explanation still reserves the strip's own height.
    return std::max(height, used.height());
}

}  // namespace

QColor scaleColour(double fromBest)
{
    // Figures outside 0 to 1 take the end colours. 0.5 gives t = 2.5, half-way between Steps[2]
    // and Steps[3]: reds of 198 and 158 blend to 178.
    const double t = std::clamp(fromBest, 0.0, 1.0) * static_cast<double>(Steps.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(t));
    // At 1 the index is already that of the last step, with no next one to blend with.
    if (low + 1 >= Steps.size())
        return Steps.back();
    return mix(Steps[low], Steps[low + 1], t - static_cast<double>(low));
}

void writeScaleKey(PdfCanvas& canvas, const QString& explanation, double gapAfter)
{
    // The height is known only once the explanation has been wrapped, so the canvas moves on after
    // the painting.
    const double used = paintScaleKey(canvas.painter(), QPointF(0, canvas.y()), canvas.width(), explanation);
    canvas.skip(used + gapAfter);
}

}  // namespace vitrana::documents
