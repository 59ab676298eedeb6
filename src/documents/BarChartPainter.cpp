/*
 * Draws a grouped bar chart onto a painter in one pass, from the title at the top of the area to
 * the legend at the bottom. The highest value fixes a round step, the step fixes the top of the
 * scale, and the grid lines and bars are then placed as fractions of that top. The chart must hold
 * a list of values for each series; missing categories and colours fall back to defaults.
 */
#include "BarChartPainter.h"

#include "PdfCanvas.h"

#include <algorithm>
#include <cmath>

namespace vitrana::documents {
namespace {

// A round step that splits 0..highest into about five parts.
double niceStep(double highest)
{
    // The floor of 1 keeps the logarithm finite for an empty chart. With highest 37, rough is 7.4
    // and power is 1, so the factors up to 5 are too small and the step becomes 10.
    const double rough = std::max(highest, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    // Reached when rounding in the logarithm leaves even ten times the power just short of rough.
    return 10.0 * power;
}

}  // namespace

void paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart)
{
    double highest = 0;
    for (const QList<double>& series : chart.values) {
        for (double v : series)
            highest = std::max(highest, v);
    }
    const double step = niceStep(highest);
    // Rounds up to a whole number of steps: 37 with a step of 10 gives 40.
    const double top = std::ceil(highest / step) * step;

    painter.setFont(documentFont(9, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignHCenter, chart.title);

    const QRectF plot(area.left() + 40, area.top() + 22, area.width() - 50, area.height() - 70);
    painter.setFont(documentFont(7));
    // The half step of tolerance keeps the top line when the repeated additions overshoot
    // slightly.
    for (double v = 0; v <= top + step / 2; v += step) {
        const double y = plot.bottom() - plot.height() * v / top;
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - 36, y - 5, 32, 10), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v, 'g', 6));
    }
    // The rotation turns the rectangle's width along the plot's height; restore puts the page's
    // axes back for the bars.
    painter.save();
    painter.translate(area.left() + 6, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -6, plot.height(), 12), Qt::AlignCenter, chart.valueAxisTitle);
    painter.restore();

    const double groupWidth = plot.width() / std::max<qsizetype>(1, chart.categories.size());
    const double barWidth = groupWidth * 0.8 / std::max<qsizetype>(1, chart.series.size());
    for (qsizetype c = 0; c < chart.categories.size(); ++c) {
        const double groupLeft = plot.left() + c * groupWidth + groupWidth * 0.1;
        for (qsizetype s = 0; s < chart.series.size(); ++s) {
            // A series shorter than the category list reads as 0 here.
            const double value = chart.values[s].value(c);
            const double height = top > 0 ? plot.height() * value / top : 0;
            painter.fillRect(QRectF(groupLeft + s * barWidth, plot.bottom() - height, barWidth * 0.9, height),
                             chart.colours.value(s, Qt::gray));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() + c * groupWidth, plot.bottom() + 2, groupWidth, 12), Qt::AlignHCenter,
                         chart.categories[c]);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    double x = plot.left();
    const double legendY = plot.bottom() + 22;
    for (qsizetype s = 0; s < chart.series.size(); ++s) {
        painter.fillRect(QRectF(x, legendY + 2, 8, 8), chart.colours.value(s, Qt::gray));
        const double w = painter.fontMetrics().horizontalAdvance(chart.series[s]) + 22;
        painter.drawText(QRectF(x + 11, legendY, w, 12), Qt::AlignLeft | Qt::AlignVCenter, chart.series[s]);
        x += w;
    }
}

}  // namespace vitrana::documents
