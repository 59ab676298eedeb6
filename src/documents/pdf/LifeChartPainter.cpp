/*
 * Paints the two kinds of whole-life chart with a QPainter: horizontal stacked bars and curves
 * over the years. Both start with paintHeading, whose returned height tells where the plot below
 * the title and legend can begin. fitScale has to run on a StackedBars before paintStackedBars,
 * which leaves out the scale and the bars while axisMaximum or axisStep is 0; paintCurves works
 * out its own range while painting. stackedBarsFrame and stackedBarsRow let a caller reckon the
 * height of the bars before painting them.
 */
#include "documents/pdf/LifeChartPainter.h"

#include "documents/pdf/BarChartPainter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vitrana::documents {
namespace {

double lineHeight(const ChartInk& ink) { return ink.metrics().height(); }

QFont boldFont(const ChartInk& ink)
{
    QFont font = ink.font;
    font.setBold(true);
    return font;
}

// The title on the first line, the legend of swatches below it, on as
// many lines as it needs; the height they take.
double paintHeading(QPainter& painter, const QRectF& area, const QString& title, const QStringList& names,
                    const QList<QColor>& colours, const QList<Qt::PenStyle>& styles, const ChartInk& ink)
{
    const double line = lineHeight(ink);
    painter.setPen(ink.text);
    painter.setFont(boldFont(ink));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(ink.font);
    double x = area.left();
    double y = area.top() + line * 1.2;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const double swatch = styles.isEmpty() ? line * 0.8 : line * 1.4;
        const double w = ink.metrics().horizontalAdvance(names[i]);
        // An entry that would pass the right edge moves to a new line, unless it already stands at
        // the left edge: a name wider than the area would gain nothing from another line.
        if (x > area.left() && x + swatch + w > area.right()) {
            x = area.left();
            y += line * 1.1;
        }
        const QColor colour = colours.value(i, Qt::gray);
        if (styles.isEmpty()) {
            painter.fillRect(QRectF(x, y + line * 0.2, line * 0.6, line * 0.6), colour);
        } else {
            painter.setPen(QPen(colour, 2, styles.value(i, Qt::SolidLine)));
            painter.drawLine(QPointF(x, y + line / 2), QPointF(x + line * 1.2, y + line / 2));
        }
        painter.setPen(ink.text);
        painter.drawText(QRectF(x + swatch, y, w + 2, line), Qt::AlignLeft | Qt::AlignVCenter, names[i]);
        x += swatch + w + line;
    }
    // With a legend of one line this is 1.2 + 1.2 = 2.4 text lines; a legend that wraps adds 1.1
    // per further line.
    return y - area.top() + line * 1.2;
}

// Every how many ticks a figure fits, at most `widest` wide, when ticks are
// `apart` apart.
int labelEvery(double apart, double widest, double gap)
{
    // Ticks 20 apart with figures 50 wide and a gap of 12 give 62 / 20 = 3.1, so every 4th tick
    // gets a figure. The result is at least 1 because the caller takes a remainder by it.
    return std::max(1, int(std::ceil((widest + gap) / std::max(apart, 1.0))));
}

// Vertical grid lines across the plot with the scale's figures above it.
void paintAcrossScale(QPainter& painter, const QRectF& plot, const StackedBars& bars, const ChartInk& ink)
{
    const double line = lineHeight(ink);
    const double widest = ink.metrics().horizontalAdvance(scaleText(bars.axisMaximum, bars.axisStep));
    const int every = labelEvery(plot.width() * bars.axisStep / bars.axisMaximum, widest, line);
    int tick = 0;
    // Half a step of tolerance: steps added up in floating point can end a trace above the
    // maximum, which would lose the last grid line.
    for (double v = 0; v <= bars.axisMaximum + bars.axisStep / 2; v += bars.axisStep, ++tick) {
        const double x = plot.left() + plot.width() * v / bars.axisMaximum;
        painter.setPen(ink.grid);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ink.text);
        if (tick % every == 0)
            painter.drawText(QRectF(x - widest, plot.top() - line, widest * 2, line),
                             Qt::AlignHCenter | Qt::AlignBottom, scaleText(v, bars.axisStep));
    }
}

// Horizontal grid lines up the plot with the figures left of it.
void paintUpScale(QPainter& painter, const QRectF& plot, double low, double high, double step, const ChartInk& ink)
{
    const double line = lineHeight(ink);
    for (double v = low; v <= high + step / 2; v += step) {
        const double y = plot.bottom() - plot.height() * (v - low) / (high - low);
        painter.setPen(ink.grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink.text);
        painter.drawText(QRectF(plot.left() - 64, y - line / 2, 60, line), Qt::AlignRight | Qt::AlignVCenter,
                         scaleText(v, step));
    }
}

}  // namespace

// The step decides on millions as well as the value, so that 0 on a scale with steps of 2,000,000
// reads "0 M" like its neighbours. The step must be above 0, as its logarithm is taken.
QString scaleText(double value, double step)
{
    const QLocale english(QLocale::English);
    const bool millions = std::abs(value) >= 1e6 || step >= 1e6;
    const double scale = millions ? 1e6 : 1.0;
    // Enough decimals for the step's leading digit: 200,000 in millions is 0.2, whose negated
    // logarithm of about 0.7 rounds up to 1, so 1,200,000 reads "1.2 M". Taking off 1e-9 keeps a
    // rounding error in the logarithm of a step such as 0.1 from adding a second decimal.
    const int decimals = std::clamp(int(std::ceil(-std::log10(step / scale) - 1e-9)), 0, 6);
    const QString figure = english.toString(value / scale, 'f', decimals);
    return millions ? figure + QStringLiteral(" M") : figure;
}

// Negative parts count as 0, just as paintStackedBars gives them no width, so a row's sum matches
// the length of its bar.
void fitScale(StackedBars& bars)
{
    double highest = 0;
    for (const QList<double>& row : bars.values) {
        double sum = 0;
        for (double v : row)
            sum += std::max(v, 0.0);
        highest = std::max(highest, sum);
    }
    bars.axisStep = niceStep(highest);
    bars.axisMaximum = std::max(niceMaximum(highest), bars.axisStep);
}

// Reckoned for a legend of one line: 2.4 lines of heading, 1 for the scale's figures and 1 for the
// axis title make 4.4, which leaves 0.2 to spare.
double stackedBarsFrame(const ChartInk& ink) { return lineHeight(ink) * 4.6; }

double stackedBarsRow(const ChartInk& ink) { return lineHeight(ink) * 1.35; }

void paintStackedBars(QPainter& painter, const QRectF& area, const StackedBars& bars, const ChartInk& ink,
                      qsizetype first, qsizetype count, double labelWidth)
{
    painter.save();
    const double line = lineHeight(ink);
    const double top = paintHeading(painter, area, bars.title, bars.parts, bars.colours, {}, ink);
    const double row = stackedBarsRow(ink);
    const qsizetype last = std::min<qsizetype>(bars.rows.size(), first + count);
    const QRectF plot(area.left() + labelWidth, area.top() + top + line, std::max(10.0, area.width() - labelWidth - 48),
                      row * static_cast<double>(std::max<qsizetype>(0, last - first)));
    // The maximum is divided by, and a step of 0 would keep the loop over the ticks from ending.
    if (bars.axisMaximum > 0 && bars.axisStep > 0) {
        paintAcrossScale(painter, plot, bars, ink);
        for (qsizetype r = first; r < last; ++r) {
            const double y = plot.top() + row * static_cast<double>(r - first);
            painter.setPen(ink.text);
            painter.drawText(QRectF(area.left(), y, labelWidth - 6, row), Qt::AlignRight | Qt::AlignVCenter,
                             bars.rows[r]);
            double x = plot.left();
            for (qsizetype p = 0; p < bars.values[r].size(); ++p) {
                const double w = plot.width() * std::max(bars.values[r][p], 0.0) / bars.axisMaximum;
                painter.fillRect(QRectF(x, y + row * 0.15, w, row * 0.7), bars.colours.value(p, Qt::gray));
                x += w;
            }
        }
    }
    painter.setPen(ink.text);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     bars.axisTitle);
    painter.restore();
}

void paintCurves(QPainter& painter, const QRectF& area, const CurveChart& chart, const ChartInk& ink)
{
    painter.save();
    const double line = lineHeight(ink);
    const double top = paintHeading(painter, area, chart.title, chart.names, chart.colours, chart.styles, ink);
    int years = 0;
    // Both start at 0, so the zero line stays on the scale even when the values all lie on one
    // side of it.
    double low = 0, high = 0;
    for (const QList<double>& curve : chart.lines) {
        years = std::max(years, int(curve.size()) - 1);
        for (double v : curve) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // Of the 3.3 lines taken off the height, 0.5 lie above the plot and 2.2 below it hold the
    // years and the axis title.
    const QRectF plot(area.left() + 68, area.top() + top + line / 2, std::max(10.0, area.width() - 80),
                      std::max(10.0, area.height() - top - line * 3.3));
    if (years > 0 && high > low) {
        const double step = niceStep(high - low);
        // Widened to whole steps so that grid lines fall on both ends: with a step of 5, values
        // from −3 to 17 get a scale from −5 to 20. `at` captures both ends by reference and so
        // places points on the widened scale.
        low = std::floor(low / step) * step;
        high = std::ceil(high / step) * step;
        paintUpScale(painter, plot, low, high, step, ink);
        const auto at = [&](int year, double v) {
            return QPointF(plot.left() + plot.width() * year / years,
                           plot.bottom() - plot.height() * (v - low) / (high - low));
        };
        const double yearStep = niceStep(years);
        painter.setPen(ink.text);
        for (double t = 0; t <= years; t += yearStep)
            painter.drawText(QRectF(at(int(t), low).x() - 30, plot.bottom() + 2, 60, line), Qt::AlignHCenter,
                             QString::number(int(t)));
        painter.setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = 0; i < chart.lines.size(); ++i) {
            const QList<double>& curve = chart.lines[i];
            QPolygonF points;
            for (qsizetype t = 0; t < curve.size(); ++t)
                points << at(int(t), curve[t]);
            const QColor colour = chart.colours.value(i, Qt::gray);
            painter.setPen(QPen(colour, 2, chart.styles.value(i, Qt::SolidLine)));
            painter.drawPolyline(points);
            // A list of marks shorter than the lines gives none for the rest, and a year past the
            // curve's last point is skipped because there is no value to place it at. A year that
            // is given must be 0 or more.
            const std::optional<int> mark = chart.marks.value(i);
            if (!mark || *mark >= curve.size())
                continue;
            const QPointF p = at(*mark, curve[*mark]);
            painter.setPen(QPen(colour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(p, line * 0.4, line * 0.4);
            painter.setPen(ink.text);
            painter.drawText(QRectF(p.x() + line * 0.5, p.y() - line * 1.4, 120, line), Qt::AlignLeft,
                             QStringLiteral("year %1").arg(*mark));
        }
    }
    painter.setPen(ink.text);
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line), Qt::AlignHCenter,
                     QStringLiteral("Years from building"));
    painter.save();
    // The origin moves to the left edge at the plot's mid-height before the quarter turn, so the
    // text's width then runs along the plot's height. The inner save and restore undo the turn
    // alone.
    painter.translate(area.left() + line / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, chart.axisTitle);
    painter.restore();
    painter.restore();
}

}  // namespace vitrana::documents
