/*
 * Draws an option key, a radar and a line chart with a QPainter, each inside a rectangle the
 * caller gives. The three public painters save the painter's state and restore it at the end, so
 * the helpers in the unnamed namespace may leave their pen and font changed. An option is known by
 * its place in the outer list, and that place picks its pen, so a key matches a chart's lines when
 * names, reach and values come in the same order. The line chart fits its scale first, and its
 * grid and its lines then map values through that same scale.
 */
#include "documents/record/RecordFigures.h"

#include "documents/pdf/BarChartPainter.h"
#include "documents/pdf/PdfCanvas.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace vitrana::documents {
namespace {

constexpr double TextSize = 7;
const QColor GridColour(205, 205, 205);

// Flat caps end each dash at its own length; Qt's default square caps would stretch the dashes by
// half the pen's width at both ends and narrow the gaps of a patterned line.
QPen optionPen(qsizetype place)
{
    QPen pen(optionColour(place), 1.4, optionLine(place));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The point of an axis at a reach from the centre (0) to the rim (1); the
// first axis points up, the others follow clockwise.
QPointF radarPoint(const QPointF& centre, double radius, qsizetype axis, qsizetype axes, double reach)
{
    // Angle 0 points right, so a quarter turn is taken off to start at the top, and as y grows
    // downwards, growing angles run clockwise. With four axes, axis 1 gets 2π · 1/4 − π/2 = 0 and
    // points right.
    const double angle = 2 * M_PI * static_cast<double>(axis) / static_cast<double>(axes) - M_PI / 2;
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius * reach;
}

void paintRadarGrid(QPainter& painter, const QPointF& centre, double radius, qsizetype axes)
{
    painter.setPen(QPen(GridColour, 0.6));
    // The rings are straight-sided polygons and not circles, so an option with the same reach on
    // each axis runs parallel to them. The ring at 1 is the rim, where the spokes end.
    for (double ring : {0.25, 0.5, 0.75, 1.0}) {
        QPolygonF polygon;
        for (qsizetype a = 0; a < axes; ++a)
            polygon << radarPoint(centre, radius, a, axes, ring);
        painter.drawPolygon(polygon);
    }
    for (qsizetype a = 0; a < axes; ++a)
        painter.drawLine(centre, radarPoint(centre, radius, a, axes, 1));
}

// Each axis's label beyond its rim, on the side the axis points to.
void paintRadarLabels(QPainter& painter, const QPointF& centre, double radius, const Radar& radar)
{
    const qsizetype axes = radar.axes.size();
    const QSizeF box(120, 22);
    for (qsizetype a = 0; a < axes; ++a) {
        const QPointF tip = radarPoint(centre, radius + 6, a, axes, 1);
        const double dx = tip.x() - centre.x();
        // Within 1 unit of the centre's vertical an axis counts as straight up or down. The cosine
        // there comes out tiny but seldom exactly zero, so a test against zero would push the top
        // label to one side.
        const Qt::Alignment side = std::abs(dx) < 1 ? Qt::AlignHCenter : (dx > 0 ? Qt::AlignLeft : Qt::AlignRight);
        const double left = side == Qt::AlignHCenter ? tip.x() - box.width() / 2
                            : side == Qt::AlignLeft  ? tip.x()
                                                     : tip.x() - box.width();
        const double dy = tip.y() - centre.y();
        // The box sits above a tip in the upper half, below one in the lower half, and is centred
        // on a level tip: with four axes, axis 1 has its box from 11 above the tip to 11 below.
        const double top = std::abs(dy) < 1 ? tip.y() - box.height() / 2 : (dy > 0 ? tip.y() : tip.y() - box.height());
        const QRectF place(QPointF(left, top), box);
        painter.setPen(Qt::black);
        painter.setFont(documentFont(TextSize, true));
        // The box is split into two halves of 11: the bold label in the upper one, the axis's
        // scale in the lower one, both aligned to the same side.
        painter.drawText(place.adjusted(0, 0, 0, -box.height() / 2), side | Qt::AlignVCenter, radar.axes[a].label);
        painter.setFont(documentFont(TextSize - 1));
        painter.drawText(place.adjusted(0, box.height() / 2, 0, 0), side | Qt::AlignVCenter,
                         keptTogether(radar.axes[a].scale));
    }
}

// A value scale fitted to the values: round steps around the lowest and
// highest.
struct Scale {
    double low = 0;
    double high = 1;
    double step = 1;
};

Scale fittedScale(const QList<QList<double>>& values)
{
    double low = qInf();
    double high = -qInf();
    for (const QList<double>& line : values) {
        for (double v : line) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // With no values at all, low is still plus infinity and high minus infinity, so the default
    // scale from 0 to 1 is used and the chart can still draw its grid.
    if (!(low <= high))
        return {};
    // The span counts as at least 5 % of the highest value, so equal values still give a step: all
    // at 40 give a span of 2. The tiny addition keeps the span above zero when all values are 0.
    const double step = niceStep(std::max(high - low, std::abs(high) * 0.05) + 1e-9);
    // Both ends are moved outwards to whole steps: with a step of 5, values from 42 to 58 give 40
    // to 60. The high end is kept at least one step above the low one, since a lone value of 40
    // would otherwise give 40 for both and the charts divide by their difference.
    return {std::floor(low / step) * step,
            std::max(std::ceil(high / step) * step, std::floor(low / step) * step + step), step};
}

void paintLineScale(QPainter& painter, const QRectF& plot, const Scale& scale)
{
    painter.setFont(documentFont(TextSize - 0.5));
    // Adding the step again and again gathers rounding error, so half a step of slack keeps the
    // topmost line from being lost; it is too little to let in an extra one.
    for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
        const double y = plot.bottom() - plot.height() * (v - scale.low) / (scale.high - scale.low);
        painter.setPen(QPen(GridColour, 0.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        // Six significant digits hide the rounding error in v: 0.30000000000000004 is written as
        // 0.3. The text ends 3 units left of the plot, within the margin of 36 that paintLineChart
        // leaves.
        painter.drawText(QRectF(plot.left() - 32, y - 5, 29, 10), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v, 'g', 6));
    }
}

}  // namespace

void paintOptionKey(QPainter& painter, const QRectF& area, const QStringList& names)
{
    painter.save();
    painter.setFont(documentFont(TextSize + 1));
    // An empty list divides by 1 instead of 0, and the loop then draws nothing. Three names across
    // 510 get 170 each: 18 for the line, a gap of 4, 146 for the name and 2 before the next key.
    const double each = area.width() / static_cast<double>(std::max<qsizetype>(1, names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const double left = area.left() + each * static_cast<double>(i);
        const double y = area.center().y();
        painter.setPen(optionPen(i));
        painter.drawLine(QPointF(left, y), QPointF(left + 18, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left + 22, area.top(), each - 24, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         names[i]);
    }
    painter.restore();
}

void paintRadar(QPainter& painter, const QRectF& area, const Radar& radar)
{
    const qsizetype axes = radar.axes.size();
    // Fewer than three axes enclose no area, so nothing is drawn. The return comes before save, so
    // there is no state to restore.
    if (axes < 3)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = area.center();
    // Room is set aside around the rim for the label boxes of 120 by 22, and the tighter direction
    // decides: an area of 500 by 300 gives the smaller of 125 and 124.
    const double radius = std::min(area.width() / 2 - 125, area.height() / 2 - 26);
    paintRadarGrid(painter, centre, radius, axes);
    for (qsizetype o = 0; o < radar.reach.size(); ++o) {
        QPolygonF line;
        // An option with fewer reaches than axes gets 0, the centre, for the rest, because value
        // returns a default past the end. The clamp keeps each point between the centre and the
        // rim.
        for (qsizetype a = 0; a < axes; ++a)
            line << radarPoint(centre, radius, a, axes, std::clamp(radar.reach[o].value(a), 0.0, 1.0));
        painter.setPen(optionPen(o));
        // Without a brush the shape stays an outline, so the grid and the options drawn earlier
        // show through it.
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(line);
    }
    paintRadarLabels(painter, centre, radius, radar);
    painter.restore();
}

void paintLineChart(QPainter& painter, const QRectF& area, const LineChart& chart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(documentFont(TextSize + 0.5, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 12), Qt::AlignLeft | Qt::AlignVCenter,
                     keptTogether(chart.title));
    // The margins hold the scale's figures on the left, the title of height 12 on top, and the
    // category names, 10 high and 2 below the plot, at the bottom.
    const QRectF plot = area.adjusted(36, 18, -6, -14);
    const Scale scale = fittedScale(chart.values);
    paintLineScale(painter, plot, scale);
    // At least 2, so that count − 1 is never zero; a single category then stands at the left edge.
    // With five categories, the third has c = 2 and lands at 2/4, the middle.
    const qsizetype count = std::max<qsizetype>(2, chart.categories.size());
    const auto xOf = [&](qsizetype c) {
        return plot.left() + plot.width() * static_cast<double>(c) / static_cast<double>(count - 1);
    };
    painter.setFont(documentFont(TextSize - 0.5));
    for (qsizetype c = 0; c < chart.categories.size(); ++c)
        painter.drawText(QRectF(xOf(c) - 15, plot.bottom() + 2, 30, 10), Qt::AlignCenter, chart.categories[c]);
    for (qsizetype o = 0; o < chart.values.size(); ++o) {
        QPolygonF line;
        // Each line runs over its own values, so one shorter than the categories ends early. The
        // height uses the same formula as paintLineScale; the two must change together or the
        // lines no longer agree with the grid.
        for (qsizetype c = 0; c < chart.values[o].size(); ++c)
            line << QPointF(xOf(c), plot.bottom()
                                        - plot.height() * (chart.values[o][c] - scale.low) / (scale.high - scale.low));
        painter.setPen(optionPen(o));
        painter.drawPolyline(line);
    }
    painter.restore();
}

}  // namespace vitrana::documents
