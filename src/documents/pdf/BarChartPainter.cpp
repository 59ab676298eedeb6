/*
 * Draws a grouped bar chart and picks round scales for one. paintBarChart divides its area into
 * title, legend and plot, then draws the scale before the bars so that the grid lines lie behind
 * them. Bars and grid lines share one mapping from value to height, in which axisMaximum is the
 * plot's full height. The caller sets the maximum and step, for which niceMaximum and niceStep
 * give a matching pair.
 */
#include "documents/pdf/BarChartPainter.h"

#include "documents/pdf/PdfCanvas.h"

#include <algorithm>
#include <cmath>

namespace vitrana::documents {
namespace {

constexpr double TextSize = 8;
constexpr double LabelRoom = 22;  // above the tallest bar, for its value

void paintScale(QPainter& painter, const QRectF& plot, const BarChart& chart)
{
    painter.setFont(documentFont(TextSize));
    // The half step of slack keeps the top line when adding up steps such as 0.2 overshoots the
    // maximum by a rounding error.
    for (double v = 0; v <= chart.axisMaximum + chart.axisStep / 2; v += chart.axisStep) {
        const double y = plot.bottom() - plot.height() * v / chart.axisMaximum;
        painter.setPen(QColor(215, 215, 215));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - 34, y - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v, 'g', 6));
    }
    painter.save();
    painter.translate(plot.left() - 44, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2 - LabelRoom, -6, plot.height() + LabelRoom, 12), Qt::AlignCenter,
                     chart.valueAxisTitle);
    painter.restore();
}

void paintValue(QPainter& painter, const QRectF& bar, const QString& text)
{
    painter.save();
    // After the turn x runs up the page, so the text starts 2 above the bar and LabelRoom bounds
    // its length, not its height.
    painter.translate(bar.center().x(), bar.top() - 2);
    painter.rotate(-90);
    painter.drawText(QRectF(0, -6, LabelRoom, 12), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

void paintBars(QPainter& painter, const QRectF& plot, const BarChart& chart)
{
    const double groupWidth = plot.width() / static_cast<double>(std::max<qsizetype>(1, chart.categories.size()));
    // Bars take 84 % of a group, with 8 % free at each side: two series in a group 100 wide get
    // slots of 42, starting at 8 and 50.
    const double barWidth = groupWidth * 0.84 / static_cast<double>(std::max<qsizetype>(1, chart.series.size()));
    painter.setFont(documentFont(TextSize));
    for (qsizetype c = 0; c < chart.categories.size(); ++c) {
        const double groupLeft = plot.left() + static_cast<double>(c) * groupWidth + groupWidth * 0.08;
        for (qsizetype s = 0; s < chart.series.size(); ++s) {
            // A category missing from a series' list counts as 0, but values must hold a list for
            // each series.
            const double value = chart.values[s].value(c);
            // A value above the scale gets a bar of full height, while its label still gives the
            // true figure.
            const double height = plot.height() * std::min(value, chart.axisMaximum) / chart.axisMaximum;
            const QRectF bar(groupLeft + static_cast<double>(s) * barWidth, plot.bottom() - height, barWidth * 0.92,
                             height);
            painter.fillRect(bar, chart.colours.value(s, Qt::gray));
            painter.setPen(QColor(40, 40, 40));
            painter.drawRect(bar);
            painter.setPen(Qt::black);
            paintValue(painter, bar, QString::number(value, 'f', chart.decimals));
        }
        painter.drawText(QRectF(plot.left() + static_cast<double>(c) * groupWidth, plot.bottom() + 2, groupWidth, 12),
                         Qt::AlignHCenter, chart.categories[c]);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void paintLegend(QPainter& painter, const QPointF& at, const BarChart& chart)
{
    double x = at.x();
    for (qsizetype s = 0; s < chart.series.size(); ++s) {
        const QRectF swatch(x, at.y() + 2, 9, 9);
        painter.fillRect(swatch, chart.colours.value(s, Qt::gray));
        painter.setPen(QColor(40, 40, 40));
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        const double w = painter.fontMetrics().horizontalAdvance(chart.series[s]) + 24;
        painter.drawText(QRectF(x + 13, at.y(), w, 13), Qt::AlignLeft | Qt::AlignVCenter, chart.series[s]);
        x += w;
    }
}

}  // namespace

// Takes the first round factor whose step reaches a fifth of the highest value: 37 gives a rough
// step of 7.4 and a power of 1, so the step is 10 and niceMaximum returns 40. Values below 1 count
// as 1, which keeps the logarithm finite.
double niceStep(double highest)
{
    const double rough = std::max(highest, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10.0 * power;
}

double niceMaximum(double highest)
{
    const double step = niceStep(highest);
    return std::ceil(highest / step) * step;
}

void paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart)
{
    // A zero maximum would divide by zero, and a zero step would never end the loop in paintScale.
    if (chart.axisMaximum <= 0 || chart.axisStep <= 0)
        return;
    painter.setFont(documentFont(10, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft, chart.title);
    painter.setFont(documentFont(TextSize));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignRight | Qt::AlignVCenter, chart.note);
    paintLegend(painter, QPointF(area.left(), area.top() + 16), chart);
    // Above the plot go 32 for title and legend plus LabelRoom, below it 16 for the category
    // names: an area 300 high leaves 230.
    const QRectF plot(area.left() + 52, area.top() + 32 + LabelRoom, area.width() - 56,
                      area.height() - 32 - LabelRoom - 16);
    paintScale(painter, plot, chart);
    paintBars(painter, plot, chart);
}

}  // namespace vitrana::documents
