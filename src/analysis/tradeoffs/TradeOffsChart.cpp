#include "analysis/tradeoffs/TradeOffsChart.h"

#include "analysis/export/TitledExport.h"
#include "analysis/tradeoffs/TradeOffsPoints.h"
#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace vitrana {
namespace {

// Chosen to stand out from each other and from the ground of the light
// and of the dark theme.
const QColor PassColour(31, 119, 180);
const QColor PassColourOnDark(110, 180, 250);
const QColor NearMissColour(230, 120, 0);
const QColor FailColour(140, 140, 140);

QString axisTitle(const Criterion& figure)
{
    return QString::fromUtf8(figure.label) + QStringLiteral(" (") + QString::fromUtf8(figure.unit) + QLatin1Char(')');
}

QScatterSeries* addScatter(QChart* chart, const QString& name, qreal size)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setObjectName(name);
    series->setMarkerSize(size);
    chart->addSeries(series);
    return series;
}

// The layers of the options' points, drawn in this order.
enum PointLayer { FailsLayer, NearMissesLayer, PassesLayer };

// A series redraws all its points when they are replaced: points that did
// not change are left as they are.
void replacePoints(QXYSeries* series, const QList<QPointF>& points)
{
    if (series->points() != points)
        series->replace(points);
}

// Sets the axis to the range rounded out to nice numbers, as
// QValueAxis::applyNiceNumbers rounds it from the axis's tick count, worked
// out on a spare axis: each change of range moves every point of the chart,
// and a range that comes out as before changes nothing.
void setNiceRange(QValueAxis* axis, double min, double max)
{
    QValueAxis nice;
    nice.setTickCount(axis->tickCount());
    nice.setRange(min, max);
    nice.applyNiceNumbers();
    axis->setRange(nice.min(), nice.max());
    axis->setTickCount(nice.tickCount());
}

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace

TradeOffsChart::TradeOffsChart(const FacadeDataset& dataset, QWidget* parent)
    : QChartView(new QChart, parent), m_dataset(dataset)
{
    setObjectName(QStringLiteral("TradeOffs_Chart"));
    setAccessibleName(QStringLiteral("Trade-offs chart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(420, 260);
    // The table below it offers the same with the keyboard.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAccessibleName(accessibleName());
    QChart* c = chart();
    m_front = new QLineSeries;
    m_front->setName(QStringLiteral("Front"));
    m_front->setObjectName(QStringLiteral("Front"));
    c->addSeries(m_front);
    m_fails = addScatter(c, QStringLiteral("Fails"), 9);
    m_nearMisses = addScatter(c, QStringLiteral("Near miss"), 10);
    m_passes = addScatter(c, QStringLiteral("Passes"), 10);
    m_selected = addScatter(c, QStringLiteral("Selected"), 20);
    m_across = new QValueAxis;
    m_across->setTitleText(axisTitle(criterion(CriterionId::Cost)));
    m_upAxis = new QValueAxis;
    m_across->setLabelFormat(QStringLiteral("%.4g"));
    m_upAxis->setLabelFormat(QStringLiteral("%.4g"));
    c->addAxis(m_across, Qt::AlignBottom);
    c->addAxis(m_upAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : c->series()) {
        series->attachAxis(m_across);
        series->attachAxis(m_upAxis);
    }
    // The options' points are painted by one item in the look of the three
    // series, which stay empty for the legend; the ring is a series' point.
    m_points = new TradeOffsPoints(c, {m_fails, m_nearMisses, m_passes});
    const auto clickedAt = [this](const QPointF& point) {
        const std::vector<int> options = optionsAt(point);
        if (!options.empty())
            emit optionClicked(options.front());
    };
    connect(m_points, &TradeOffsPoints::hovered, this, &TradeOffsChart::onHovered);
    connect(m_points, &TradeOffsPoints::clicked, this, clickedAt);
    connect(m_selected, &QScatterSeries::hovered, this, &TradeOffsChart::onHovered);
    connect(m_selected, &QScatterSeries::clicked, this, clickedAt);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->markers(m_selected).constFirst()->setVisible(false);
    applyPalette();
}

void TradeOffsChart::showContent(const TradeOffsContent& content)
{
    m_content = content;
    setAccessibleDescription(QStringLiteral("Each option's %1 across and the chosen criterion up; the table below "
                                            "it holds the same figures")
                                 .arg(QString::fromStdString(content.acrossName())));
    m_across->setTitleText(axisTitle(content.across));
    m_upAxis->setTitleText(axisTitle(content.up));
    fillSeries();
    fillFront();
    fitAxes();
    highlight(m_highlighted);
}

QPointF TradeOffsChart::pointOf(int option) const
{
    return {m_content->across.valueOf(m_dataset, option, m_content->orientation),
            m_content->up.valueOf(m_dataset, option, m_content->orientation)};
}

// The options the content explains that the dataset in use still holds:
// after another dataset is opened at an orientation the window cannot read,
// the content stays that of the dataset before.
std::vector<int> TradeOffsChart::shownOptions() const
{
    std::vector<int> options;
    if (!m_content)
        return options;
    for (const OptionExplanation& explained : m_content->explanation.options) {
        if (m_dataset.hasOption(explained.option))
            options.push_back(explained.option);
    }
    return options;
}

std::vector<int> TradeOffsChart::optionsAt(const QPointF& point) const
{
    std::vector<int> options;
    for (int option : shownOptions()) {
        if (pointOf(option) == point)
            options.push_back(option);
    }
    return options;
}

void TradeOffsChart::fillSeries()
{
    QList<QPointF> passes, nearMisses, fails;
    for (int option : m_dataset.optionNumbers()) {
        const QPointF point = pointOf(option);
        switch (m_content->status(option)) {
        case OptionStatus::Passes: passes.append(point); break;
        case OptionStatus::NearMiss: nearMisses.append(point); break;
        case OptionStatus::Fails: fails.append(point); break;
        }
    }
    m_points->setPoints(PassesLayer, std::move(passes));
    m_points->setPoints(NearMissesLayer, std::move(nearMisses));
    m_points->setPoints(FailsLayer, std::move(fails));
}

// The front as a staircase: from each front option across to the next one's
// cost, then up or down to its figure.
void TradeOffsChart::fillFront()
{
    std::vector<QPointF> points;
    for (int option : m_content->front.front)
        points.push_back(pointOf(option));
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    QList<QPointF> steps;
    for (const QPointF& point : points) {
        if (!steps.isEmpty())
            steps.append(QPointF(point.x(), steps.last().y()));
        steps.append(point);
    }
    replacePoints(m_front, steps);
}

void TradeOffsChart::fitAxes()
{
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int option : m_dataset.optionNumbers()) {
        const QPointF p = pointOf(option);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const double padX = std::max((maxX - minX) * 0.05, 1.0);
    const double padY = std::max((maxY - minY) * 0.05, 0.1);
    setNiceRange(m_across, minX - padX, maxX + padX);
    setNiceRange(m_upAxis, std::max(0.0, minY - padY), maxY + padY);
}

void TradeOffsChart::highlight(std::optional<int> option)
{
    // An option of the dataset before, chosen while it was in use, is not
    // in the one in use now.
    m_highlighted = option && m_dataset.hasOption(*option) ? option : std::nullopt;
    m_selected->clear();
    if (m_highlighted && m_content)
        m_selected->append(pointOf(*m_highlighted));
}

QPoint TradeOffsChart::optionPosition(int option) const
{
    const QPointF inScene = chart()->mapToScene(chart()->mapToPosition(pointOf(option), m_passes));
    return mapFromScene(inScene);
}

QString TradeOffsChart::describe(int option) const
{
    const TradeOffsContent& content = *m_content;
    const QPointF point = pointOf(option);
    QString text = QString::fromStdString(resultEntry(option)) + QStringLiteral(": ")
                   + QString::fromStdString(m_dataset.optionName(option)) + QLatin1Char('\n');
    text += QString::fromUtf8(content.across.label) + QLatin1Char(' ') + QString::fromStdString(numberToText(point.x()))
            + QStringLiteral(", ") + QString::fromUtf8(content.up.label) + QLatin1Char(' ')
            + QString::fromStdString(numberToText(point.y())) + QLatin1Char('\n');
    const OptionStatus status = content.status(option);
    text += QString::fromUtf8(statusText(status));
    if (status != OptionStatus::Passes)
        text += QStringLiteral(": ") + QString::fromStdString(content.failuresText(option));
    const FrontMember* member = content.frontMember(option);
    if (!member)
        text += QStringLiteral("\nNot compared: the front is of the options that pass");
    else if (member->dominatedBy)
        text += QStringLiteral("\nBeaten on both by ") + QString::fromStdString(resultEntry(*member->dominatedBy));
    else
        text += QStringLiteral("\nOn the front");
    return text;
}

QSize TradeOffsChart::exportSize(const QStringList& title) const { return titledExportSize(*this, title); }

void TradeOffsChart::paintForExport(QPainter& painter, const QStringList& title)
{
    const std::optional<int> ringed = m_highlighted;
    highlight(std::nullopt);
    paintTitledChart(painter, *this, title, m_across->labelsColor());
    paintOptionLabels(painter);
    painter.restore();
    highlight(ringed);
}

// The option number beside each point that passes, nearly passes or makes
// the front, up and to the right of it.
void TradeOffsChart::paintOptionLabels(QPainter& painter) const
{
    if (!m_content)
        return;
    const std::vector<int>& front = m_content->front.front;
    for (int option : shownOptions()) {
        const bool onFront = std::find(front.begin(), front.end(), option) != front.end();
        if (m_content->status(option) == OptionStatus::Fails && !onFront)
            continue;
        const QPoint at = optionPosition(option) + QPoint(6, -6);
        painter.drawText(at, QString::number(option));
    }
}

void TradeOffsChart::onHovered(const QPointF& point, bool entered)
{
    if (!entered || !m_content) {
        QToolTip::hideText();
        return;
    }
    QStringList lines;
    for (int option : optionsAt(point))
        lines << describe(option);
    QToolTip::showText(QCursor::pos(), lines.join(QStringLiteral("\n\n")), this);
}

void TradeOffsChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

void TradeOffsChart::applyPalette()
{
    const bool dark = isDark(palette());
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    const QColor pass = dark ? PassColourOnDark : PassColour;
    m_passes->setColor(pass);
    m_passes->setBorderColor(pass.darker(130));
    m_nearMisses->setColor(NearMissColour);
    m_nearMisses->setBorderColor(NearMissColour.darker(130));
    // No brush at all, rather than a transparent one: a drawing then says
    // "no fill", which every viewer leaves hollow.
    m_fails->setBrush(Qt::NoBrush);
    m_fails->setPen(QPen(FailColour, 1.5));
    QPen frontPen(palette().color(QPalette::WindowText), 2);
    m_front->setPen(frontPen);
    m_selected->setBrush(Qt::NoBrush);
    m_selected->setPen(QPen(palette().color(QPalette::Highlight), 3));
    m_points->restyle();
}

}  // namespace vitrana
