#include "analysis/building/wholelife/LifeCharts.h"

#include "analysis/building/wholelife/WholeLifeTable.h"
#include "resources/Palette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace vitrana {
namespace {

using documents::ChartInk;
using documents::CurveChart;
using documents::StackedBars;

constexpr double LabelWidth = 170;
constexpr qsizetype MaxCurves = 8;

QList<double> toList(const std::vector<double>& values) { return QList<double>(values.begin(), values.end()); }

CurveChart curveChart(const QString& title, const QString& axis, const std::vector<const LifeSystem*>& chosen,
                      const std::vector<std::vector<double>>& curves, const std::vector<double>& benchmark, bool carbon,
                      bool dark)
{
    CurveChart chart;
    chart.title = title;
    chart.axisTitle = axis;
    chart.names << QStringLiteral("Benchmark");
    chart.colours << (dark ? QColor(200, 200, 200) : QColor(90, 90, 90));
    chart.styles << Qt::DashDotDotLine;
    chart.lines << toList(benchmark);
    chart.marks << std::nullopt;
    for (std::size_t i = 0; i < chosen.size() && qsizetype(i) < MaxCurves; ++i) {
        const Paybacks& paybacks = chosen[i]->appraisal.building.paybacks;
        chart.names << chosen[i]->name;
        chart.colours << optionColour(qsizetype(i), dark);
        chart.styles << optionLine(qsizetype(i));
        chart.lines << toList(curves[i]);
        chart.marks << (carbon ? paybacks.carbon : paybacks.discounted);
    }
    return chart;
}

}  // namespace

LifeChartSet lifeCharts(const std::vector<const LifeSystem*>& ordered, const std::vector<const LifeSystem*>& chosen,
                        const std::vector<std::vector<double>>& chosenCarbon,
                        const std::vector<std::vector<double>>& chosenCost,
                        const std::pair<std::vector<double>, std::vector<double>>& benchmark, bool dark)
{
    LifeChartSet set;
    set.carbon.title = QStringLiteral("Carbon over the life by module");
    set.carbon.parts = {QStringLiteral("A1–A3 product"), QStringLiteral("B4 replaced"), QStringLiteral("B6 energy"),
                        QStringLiteral("C end of life")};
    set.carbon.axisTitle = QStringLiteral("kgCO2e");
    set.cost.title = QStringLiteral("Life-cycle cost by part");
    set.cost.parts = {QStringLiteral("Capital"), QStringLiteral("Replacements"), QStringLiteral("Running and upkeep")};
    set.cost.axisTitle = QStringLiteral("£, present value");
    for (int i = 0; i < 4; ++i)
        set.carbon.colours << lifeCarbonColour(i);
    for (int i = 0; i < 3; ++i)
        set.cost.colours << lifeCostColour(i);
    set.carbon.rows.reserve(qsizetype(ordered.size()));
    set.carbon.values.reserve(qsizetype(ordered.size()));
    set.cost.values.reserve(qsizetype(ordered.size()));
    for (const LifeSystem* system : ordered) {
        const LifeTotals& t = system->appraisal.building.totals;
        set.carbon.rows << system->name;
        set.carbon.values << QList<double>{t.a1a3, t.b4, t.b6, t.c};
        set.cost.rows << QString();
        set.cost.values << QList<double>{t.capital, t.replacements, t.operation};
    }
    documents::fitScale(set.carbon);
    documents::fitScale(set.cost);
    set.carbonCurves = curveChart(QStringLiteral("Cumulative carbon"), QStringLiteral("kgCO2e"), chosen, chosenCarbon,
                                  benchmark.first, true, dark);
    set.costCurves = curveChart(QStringLiteral("Cumulative discounted cost"), QStringLiteral("£, present value"),
                                chosen, chosenCost, benchmark.second, false, dark);
    return set;
}

void paintLifeCharts(QPainter& painter, const QRectF& area, const LifeChartSet& charts, const ChartInk& ink,
                     qsizetype first, qsizetype count)
{
    const double rows = double(std::min<qsizetype>(count, charts.carbon.rows.size() - first));
    const double barsHeight = documents::stackedBarsFrame(ink) + documents::stackedBarsRow(ink) * std::max(rows, 0.0);
    const double half = area.width() / 2;
    const double costLabels = 12;
    documents::paintStackedBars(painter, QRectF(area.left(), area.top(), half, barsHeight), charts.carbon, ink, first,
                                count, LabelWidth);
    documents::paintStackedBars(painter, QRectF(area.left() + half, area.top(), half, barsHeight), charts.cost, ink,
                                first, count, costLabels);
    const double curvesTop = area.top() + barsHeight + 8;
    const QRectF curves(area.left(), curvesTop, area.width(), std::max(0.0, area.bottom() - curvesTop));
    documents::paintCurves(painter, QRectF(curves.left(), curves.top(), half, curves.height()), charts.carbonCurves,
                           ink);
    documents::paintCurves(painter, QRectF(curves.left() + half, curves.top(), half, curves.height()),
                           charts.costCurves, ink);
}

LifeChartsView::LifeChartsView(QWidget* parent) : QWidget(parent), m_scroll(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("WholeLife_Charts"));
    setAccessibleName(QStringLiteral("Whole-life charts"));
    setAccessibleDescription(QStringLiteral("Each system's carbon by module and cost by part, and the cumulative "
                                            "carbon and cost of the selected systems against the benchmark; the "
                                            "table holds the same figures"));
    setMinimumSize(480, 400);
    m_scroll->setObjectName(QStringLiteral("WholeLife_ChartsScroll"));
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

documents::ChartInk LifeChartsView::ink() const
{
    return {palette().color(QPalette::WindowText), palette().color(QPalette::Mid), font()};
}

qsizetype LifeChartsView::visibleRows() const
{
    const ChartInk in = ink();
    const double room = height() * 0.5 - documents::stackedBarsFrame(in);
    return std::max<qsizetype>(1, qsizetype(room / documents::stackedBarsRow(in)));
}

void LifeChartsView::showCharts(LifeChartSet charts)
{
    m_charts = std::move(charts);
    fitScrollBar();
    update();
}

void LifeChartsView::fitScrollBar()
{
    const qsizetype hidden = m_charts.carbon.rows.size() - visibleRows();
    m_scroll->setRange(0, int(std::max<qsizetype>(0, hidden)));
    m_scroll->setPageStep(int(visibleRows()));
    m_scroll->setVisible(hidden > 0);
    const int w = m_scroll->sizeHint().width();
    m_scroll->setGeometry(width() - w, 0, w, height() / 2);
}

void LifeChartsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitScrollBar();
}

void LifeChartsView::wheelEvent(QWheelEvent* event)
{
    m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 40);
    event->accept();
}

void LifeChartsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double scroll = m_scroll->isVisible() ? m_scroll->width() : 0;
    paintLifeCharts(painter, QRectF(4, 4, width() - 8 - scroll, height() - 8), m_charts, ink(), m_scroll->value(),
                    visibleRows());
}

}  // namespace vitrana
