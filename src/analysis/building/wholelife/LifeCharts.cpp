/*
 * Draws the whole-life charts in a widget and gathers the colours and bars they are made from.
 * showCharts() keeps a chart set and fits the scroll bar to it; painting then hands the set, the
 * ink, the first row and the row count to documents::paintLifeCharts. visibleRows() gives both the
 * scroll range and the number of rows painted, so the last row can be reached.
 */
#include "analysis/building/wholelife/LifeCharts.h"

#include "core/appraisal/Appraisal.h"
#include "resources/Palette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace vitrana {

using documents::ChartInk;

documents::LifeChartColours lifeChartColours(bool dark)
{
    documents::LifeChartColours colours;
    for (int i = 0; i < 4; ++i)
        colours.modules << lifeCarbonColour(i);
    for (int i = 0; i < 3; ++i)
        colours.costParts << lifeCostColour(i);
    for (int i = 0; i < 8; ++i) {
        colours.lines << optionColour(i, dark);
        colours.styles << optionLine(i);
    }
    colours.benchmark = dark ? QColor(200, 200, 200) : QColor(90, 90, 90);
    return colours;
}

documents::LifeChartSystem lifeChartSystem(const QString& name, const LifeAppraisal& a)
{
    return documents::barsOf(name, a.totals.carbonByModule(), a.totals.costByPart(), a.paybacks.carbon,
                             a.paybacks.discounted);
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

ChartInk LifeChartsView::ink() const
{
    return {palette().color(QPalette::WindowText), palette().color(QPalette::Mid), font()};
}

// The bars get half the height less their frame, in whole rows: at 400 high with a frame of 40 and
// rows of 20, (200 - 40) / 20 gives 8. The result is at least 1, even when the room is negative.
qsizetype LifeChartsView::visibleRows() const
{
    const ChartInk in = ink();
    const double room = height() * 0.5 - documents::stackedBarsFrame(in);
    return std::max<qsizetype>(1, qsizetype(room / documents::stackedBarsRow(in)));
}

void LifeChartsView::showCharts(documents::LifeChartSet charts)
{
    m_charts = std::move(charts);
    fitScrollBar();
    update();
}

// With 20 rows and room for 8 the range is 0 to 12, the value being the first row shown;
// setRange() also pulls an old position back when the new set is shorter.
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
    // A usual wheel notch is 120 units, so it moves three rows; turning up is positive and must
    // lower the value. Accepting the event keeps a surrounding scroll area from moving too.
    m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 40);
    event->accept();
}

void LifeChartsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double scroll = m_scroll->isVisible() ? m_scroll->width() : 0;
    documents::paintLifeCharts(painter, QRectF(4, 4, width() - 8 - scroll, height() - 8), m_charts, ink(),
                               m_scroll->value(), visibleRows(), LabelWidth);
}

}  // namespace vitrana
