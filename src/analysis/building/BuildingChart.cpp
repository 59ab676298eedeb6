/*
 * Plots building totals as points, cost across and annual total up, with each single system's
 * option number beside its point. A new assessment replaces the points, then refits the axes, then
 * remakes the number labels, in that order because a label's place depends on the axis ranges. The
 * labels are plain scene items the chart does not move, so they are placed again whenever the plot
 * area changes. Colours come from the palette and are reapplied when it changes.
 */
#include "analysis/building/BuildingChart.h"

#include "analysis/export/TitledExport.h"
#include "resources/Palette.h"

#include <QCategoryAxis>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLocale>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

namespace vitrana {
namespace {

// The column of a total, for its axis title: "Façade cost (£)".
QString axisTitle(std::string_view field)
{
    for (const BuildingTotalColumn& column : buildingTotalColumns()) {
        if (column.field == field)
            return QString::fromUtf8(column.label) + QStringLiteral(" (") + QString::fromUtf8(column.unit)
                   + QLatin1Char(')');
    }
    // A field without a total column gives an empty title.
    return {};
}

QPointF pointOf(const BuildingTotals& totals) { return {totals.cost, totals.annualTotal}; }

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// An axis's figures as a reader says them: in millions ("1.4 M") where the
// axis reaches a million, else whole numbers with thousands separators
// ("250,000"); as many decimals as the step between ticks needs.
void labelTicks(QCategoryAxis& axis)
{
    // append ignores a label that is already there and an end value not above the last one, so the
    // old labels go first and the new ones are added from left to right.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // At least one step, so a single tick does not divide by zero. The axis must already have some
    // breadth, because the step goes into a logarithm below.
    const int steps = std::max(axis.tickCount() - 1, 1);
    const double step = (axis.max() - axis.min()) / steps;
    const bool millions = std::max(std::abs(axis.min()), std::abs(axis.max())) >= 1e6;
    const double scale = millions ? 1e6 : 1.0;
    // Ticks 500,000 apart on an axis in millions give a step of 0.5, -log10 of 0.3 and so 1
    // decimal: "1.5 M". Steps of 50,000 in whole numbers give -4, clamped to 0. The 1e-9 keeps
    // rounding error from adding a decimal at exact powers of ten.
    const int decimals = std::clamp(int(std::ceil(-std::log10(step / scale) - 1e-9)), 0, 6);
    const QLocale english(QLocale::English);
    for (int tick = 0; tick <= steps; ++tick) {
        const double value = axis.min() + tick * step;
        const QString figure = english.toString(value / scale, 'f', decimals);
        axis.append(millions ? figure + QStringLiteral(" M") : figure, value);
    }
}

}  // namespace

BuildingChart::BuildingChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("Building_Chart"));
    setAccessibleName(QStringLiteral("Building chart"));
    setAccessibleDescription(QStringLiteral("Each single system's façade cost across and annual total up; the "
                                            "one-system table holds the same figures"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 240);
    // The tables offer the same figures to the keyboard.
    setFocusPolicy(Qt::NoFocus);
    QChart* c = chart();
    m_systems = new QScatterSeries;
    m_systems->setName(QStringLiteral("Single systems"));
    m_systems->setMarkerSize(10);
    m_perElevation = new QScatterSeries;
    m_perElevation->setName(QStringLiteral("Best per elevation"));
    m_perElevation->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_perElevation->setMarkerSize(13);
    c->addSeries(m_systems);
    c->addSeries(m_perElevation);
    m_across = new QCategoryAxis;
    m_across->setTitleText(axisTitle(criterion(CriterionId::Cost).field));
    m_up = new QCategoryAxis;
    m_up->setTitleText(axisTitle(criterion(CriterionId::AnnualTotal).field));
    // Each label sits at its category's end value rather than in the middle of the category, which
    // is why labelTicks can use categories as ticks.
    for (QCategoryAxis* axis : {m_across, m_up})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(m_across, Qt::AlignBottom);
    c->addAxis(m_up, Qt::AlignLeft);
    // Series and axes must both belong to the chart before they are attached.
    for (QAbstractSeries* series : c->series()) {
        series->attachAxis(m_across);
        series->attachAxis(m_up);
    }
    c->legend()->setAlignment(Qt::AlignBottom);
    connect(c, &QChart::plotAreaChanged, this, &BuildingChart::placeOptionLabels);
    // Comes last, as it colours the series and reads the axis's label colour.
    applyPalette();
}

// An empty title leaves the present one in place.
void BuildingChart::setAxisTitles(const QString& across, const QString& up)
{
    if (!across.isEmpty())
        m_across->setTitleText(across);
    if (!up.isEmpty())
        m_up->setTitleText(up);
}

// Points and m_options are filled in step, so index i means the same system in both and in the
// labels made from them.
void BuildingChart::showAssessment(const BuildingAssessment& assessment)
{
    QList<QPointF> points;
    m_options.clear();
    for (const SingleSystem& system : assessment.singleSystems) {
        points.append(pointOf(system.totals));
        m_options.push_back(system.option);
    }
    m_systems->replace(points);
    // Cleared first, so an assessment without per-elevation totals leaves no old point behind.
    m_perElevation->clear();
    if (assessment.perElevation.totals)
        m_perElevation->append(pointOf(*assessment.perElevation.totals));
    fitAxes();
    makeOptionLabels();
}

void BuildingChart::makeOptionLabels()
{
    // Deleting an item takes it out of the scene; the list must be cleared with it, or
    // placeOptionLabels would use dead pointers.
    qDeleteAll(m_optionLabels);
    m_optionLabels.clear();
    for (int option : m_options) {
        auto* label = new QGraphicsSimpleTextItem(QString::number(option), chart());
        label->setBrush(m_across->labelsColor());
        m_optionLabels.push_back(label);
    }
    placeOptionLabels();
}

void BuildingChart::placeOptionLabels()
{
    const QList<QPointF> points = m_systems->points();
    // Both counts bound the loop because the plot area can change after the points are replaced
    // and before the labels are remade. The offset puts the number 6 to the right of the point and
    // 18 above it, as y grows downwards.
    for (qsizetype i = 0; i < points.size() && i < qsizetype(m_optionLabels.size()); ++i)
        m_optionLabels[std::size_t(i)]->setPos(chart()->mapToPosition(points[i], m_systems) + QPointF(6, -18));
}

void BuildingChart::fitAxes()
{
    QList<QPointF> points = m_systems->points() + m_perElevation->points();
    // Without points there is nothing to take a minimum of, so both axes fall back to 0 to 1.
    if (points.isEmpty()) {
        m_across->setRange(0, 1);
        m_up->setRange(0, 1);
        labelTicks(*m_across);
        labelTicks(*m_up);
        return;
    }
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    // A lone point, or points close together, still get an axis of some
    // breadth around them.
    const double padX = std::max({(maxX->x() - minX->x()) * 0.05, std::abs(maxX->x()) * 0.05, 1.0});
    const double padY = std::max({(maxY->y() - minY->y()) * 0.05, std::abs(maxY->y()) * 0.05, 1.0});
    // The lower end stops at zero: points at 2,000 and 100,000 have a pad of 5,000, and the axis
    // runs from 0, not -3,000, to 105,000.
    m_across->setRange(std::max(0.0, minX->x() - padX), maxX->x() + padX);
    m_up->setRange(std::max(0.0, minY->y() - padY), maxY->y() + padY);
    // This may widen the range and change the tick count, so the labels are made only afterwards.
    m_across->applyNiceNumbers();
    m_up->applyNiceNumbers();
    labelTicks(*m_across);
    labelTicks(*m_up);
}

QSize BuildingChart::exportSize(const QStringList& title) const { return titledExportSize(*this, title); }

void BuildingChart::paintForExport(QPainter& painter, const QStringList& title)
{
    // The option labels are part of the chart's scene, so drawn with it.
    paintTitledChart(painter, *this, title, m_across->labelsColor());
    painter.restore();
}

void BuildingChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

void BuildingChart::applyPalette()
{
    // Setting a theme overwrites the colours of series and axes, so it goes first; the series
    // colours follow, and the option labels then take the new theme's label colour.
    chart()->setTheme(isDark(palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    const QColor systems = figureColour(CriterionId::Cost);
    const QColor mixed = figureColour(CriterionId::DaylightFactor);
    // On a dark window the fill is lightened to stand out, while the border is derived from the
    // unlightened colour in both cases.
    m_systems->setColor(isDark(palette()) ? systems.lighter(170) : systems);
    m_systems->setBorderColor(systems.darker(130));
    m_perElevation->setColor(isDark(palette()) ? mixed.lighter(160) : mixed);
    m_perElevation->setBorderColor(mixed.darker(130));
    for (QGraphicsSimpleTextItem* label : m_optionLabels)
        label->setBrush(m_across->labelsColor());
}

}  // namespace vitrana
