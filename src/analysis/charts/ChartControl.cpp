#include "analysis/charts/ChartControl.h"

#include "core/dataset/Options.h"
#include "resources/Palette.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace vitrana {
namespace {

constexpr qsizetype ManyRows = 20;
// Up to the built-in dataset's 37 options the axis numbers them itself, as it
// always has, even where a narrow chart elides some.
constexpr qsizetype AxisLabelledRows = 37;
// Option numbers drawn upright under crowded bars: the smallest size that
// still reads well, and the room between the axis, the two rows and the
// axis title, in pixels.
constexpr double StaggeredPointSize = 7.0;
constexpr double StaggeredMargin = 6.0;
// The room the axis leaves on either side of each of its own labels, in pixels.
constexpr double AxisLabelPadding = 4.0;

// The length of the longest label, in pixels.
double longestLabel(const QList<QGraphicsSimpleTextItem*>& labels)
{
    double longest = 0.0;
    for (const QGraphicsSimpleTextItem* item : labels)
        longest = std::max(longest, item->boundingRect().width());
    return longest;
}

// A font in which the axis' own labels, unseen and upright, are as long as
// two rows of the drawn ones and the room around them, which keeps that room
// free under the axis.
QFont roomFont(QFont drawn, double longest)
{
    const double room = 2.0 * longest + 3.0 * StaggeredMargin;
    drawn.setPointSizeF(StaggeredPointSize * room / longest + 1.0);
    return drawn;
}

QString figure(double value) { return QString::number(value); }

// The figures of a chart as a screen reader reads them, option by option.
QString spokenFigures(const ChartContent& content)
{
    QStringList options;
    for (int row = 0; row < content.rowLabels.size(); ++row) {
        QStringList figures;
        for (int column = 0; column < content.columnLabels.size(); ++column)
            figures << content.columnLabels[column] + QStringLiteral(" ")
                           + figure(static_cast<double>(content.grid.value(row).value(column)));
        options << QStringLiteral("Option %1: %2").arg(content.rowLabels[row], figures.join(QStringLiteral(", ")));
    }
    return options.join(QStringLiteral("; "));
}

void applyScale(QValueAxis* axis, const AxisScale& scale)
{
    axis->setRange(scale.minimum, scale.maximum);
    axis->setTickCount(scale.divisions + 1);
}

}  // namespace

ChartControl::ChartControl(QWidget* parent, const QString& name, const QRect& geometry) : QChartView(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);

    QChart* chart = this->chart();  // the view's own chart, which it owns and deletes
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(11);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);

    m_series = new QBarSeries;
    chart->addSeries(m_series);
    m_categoryAxis = new QBarCategoryAxis;
    m_valueAxis = new QValueAxis;
    m_valueAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    // The series is tied to the category axis and the left value axis only:
    // a second value axis tied to it too would be forced to the same range.
    m_series->attachAxis(m_categoryAxis);
    m_series->attachAxis(m_valueAxis);
    connect(m_series, &QBarSeries::hovered, this, &ChartControl::showBarToolTip);
    m_labelBrush = m_categoryAxis->labelsBrush();
    // The axis elides numbers that do not fit side by side; it says so once
    // laid out, and past the built-in dataset's size the numbers are then
    // drawn upright and staggered instead.
    connect(
        m_categoryAxis, &QAbstractAxis::labelsTruncatedChanged, this,
        [this](bool truncated) {
            if (truncated && m_staggered.isEmpty() && m_categoryAxis->count() > AxisLabelledRows
                && !numbersFitSideBySide())
                staggerOptionLabels();
        },
        Qt::QueuedConnection);
    connect(chart, &QChart::plotAreaChanged, this, &ChartControl::placeStaggeredLabels);
}

void ChartControl::load(const ChartContent& content)
{
    setAccessibleName(content.title);
    setAccessibleDescription(spokenFigures(content));
    viewport()->setAccessibleName(content.title);  // the view's focus lands on it
    m_content = content;
    m_drawn = false;
    if (isVisible())
        draw();
}

void ChartControl::showEvent(QShowEvent* event)
{
    if (!m_drawn)
        draw();
    QChartView::showEvent(event);
}

void ChartControl::draw()
{
    chart()->setTitle(m_content.title);
    m_valueAxis->setTitleText(m_content.valueAxisTitle);
    m_categoryAxis->setTitleText(m_content.categoryAxisTitle);
    loadBars(m_content);
    scaleValueAxis(m_content);
    placeSecondaryAxis(m_content);
    m_drawn = true;
}

void ChartControl::loadBars(const ChartContent& content)
{
    m_series->clear();
    for (int column = 0; column < content.columnLabels.size(); ++column) {
        auto* set = new QBarSet(content.columnLabels[column]);
        set->setColor(figureColour(content.columnFigures.at(column)));
        set->setBorderColor(set->color());
        QList<qreal> values;
        values.reserve(content.grid.size());
        for (const QList<float>& row : content.grid)
            values << static_cast<double>(row.value(column));
        set->append(values);
        m_series->append(set);
    }
    labelOptionsOnAxis(content.rowLabels);
}

void ChartControl::labelOptionsOnAxis(const QStringList& labels)
{
    qDeleteAll(m_staggered);
    m_staggered.clear();
    m_categoryAxis->clear();
    m_categoryAxis->append(labels);
    // Many options leave each a narrow slot: a smaller number still fits it.
    QFont font = m_categoryAxis->labelsFont();
    font.setPointSizeF(labels.size() > ManyRows ? 6.5 : 8.5);
    m_categoryAxis->setLabelsFont(font);
    m_categoryAxis->setLabelsAngle(0);
    m_categoryAxis->setLabelsBrush(m_labelBrush);
    m_categoryAxis->setTruncateLabels(true);
}

// Whether the axis' own labels fit their slots, as the axis measures them.
// It says it elides them too while a new axis is first laid out, too shallow
// for them.
bool ChartControl::numbersFitSideBySide() const
{
    const QFontMetricsF metrics(m_categoryAxis->labelsFont());
    double widest = 0.0;
    for (const QString& label : m_categoryAxis->categories())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const double slot = chart()->plotArea().width() / std::max(1, m_categoryAxis->count());
    return widest + 2.0 * AxisLabelPadding <= slot;
}

void ChartControl::staggerOptionLabels()
{
    QFont drawn = m_categoryAxis->labelsFont();
    drawn.setPointSizeF(StaggeredPointSize);
    for (const QString& label : m_categoryAxis->categories()) {
        auto* item = new QGraphicsSimpleTextItem(label, chart());
        item->setFont(drawn);
        item->setBrush(m_labelBrush);
        item->setRotation(-90);
        m_staggered << item;
    }
    m_categoryAxis->setLabelsFont(roomFont(drawn, longestLabel(m_staggered)));
    m_categoryAxis->setLabelsAngle(-90);
    m_categoryAxis->setLabelsBrush(Qt::transparent);
    m_categoryAxis->setTruncateLabels(false);
    placeStaggeredLabels();
}

// Each number reads upwards, centred under its bar and ending next to the
// axis; every other one sits a row lower, so neighbours never touch.
void ChartControl::placeStaggeredLabels()
{
    if (m_staggered.isEmpty())
        return;
    const QRectF plot = chart()->plotArea();
    const double slot = plot.width() / static_cast<double>(m_staggered.size());
    const double longest = longestLabel(m_staggered);
    for (qsizetype row = 0; row < m_staggered.size(); ++row) {
        QGraphicsSimpleTextItem* item = m_staggered[row];
        const QRectF text = item->boundingRect();
        const double centre = plot.left() + (static_cast<double>(row) + 0.5) * slot;
        const double top = plot.bottom() + StaggeredMargin + (row % 2 == 0 ? 0.0 : longest + StaggeredMargin);
        item->setPos(centre - text.height() / 2.0, top + text.width());
    }
}

void ChartControl::scaleValueAxis(const ChartContent& content)
{
    if (content.valueScale) {
        applyScale(m_valueAxis, *content.valueScale);
        return;
    }
    double highest = 0.0;
    for (const QList<float>& row : content.grid) {
        for (float cell : row)
            highest = std::max(highest, static_cast<double>(cell));
    }
    m_valueAxis->setRange(0.0, highest > 0.0 ? highest * 1.05 : 1.0);
    m_valueAxis->applyNiceNumbers();
}

void ChartControl::placeSecondaryAxis(const ChartContent& content)
{
    if (!content.secondaryAxis) {
        if (m_secondaryAxis)
            m_secondaryAxis->setVisible(false);
        return;
    }
    if (!m_secondaryAxis) {
        m_secondaryAxis = new QValueAxis;
        m_secondaryAxis->setGridLineVisible(false);
        m_secondaryAxis->setLabelFormat(QStringLiteral("%g"));  // its divisions fall on the left axis' gridlines
        chart()->addAxis(m_secondaryAxis, Qt::AlignRight);
    }
    m_secondaryAxis->setVisible(true);
    m_secondaryAxis->setTitleText(content.secondaryAxis->title);
    applyScale(m_secondaryAxis, content.secondaryAxis->scale);
}

int ChartControl::rowCount() const { return m_categoryAxis->count(); }

int ChartControl::columnCount() const { return static_cast<int>(m_series->count()); }

double ChartControl::value(int row, int column) const { return m_series->barSets().at(column)->at(row); }

QString ChartControl::columnLabel(int column) const { return m_series->barSets().at(column)->label(); }

QStringList ChartControl::rowLabels() const { return m_categoryAxis->categories(); }

QString ChartControl::chartTitle() const { return chart()->title(); }

QString ChartControl::barToolTip(int row, int column) const
{
    const QString option = m_categoryAxis->at(row);
    const QString name = m_content.rowNames.value(row);
    const QBarSet* set = m_series->barSets().at(column);
    return QStringLiteral("Option %1: %2\n%3: %4").arg(option, name, set->label(), figure(set->at(row)));
}

void ChartControl::showBarToolTip(bool entered, int row, QBarSet* set)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), barToolTip(row, static_cast<int>(m_series->barSets().indexOf(set))), this);
}

QColor ChartControl::seriesColour(int column) const { return m_series->barSets().at(column)->color(); }

QValueAxis* ChartControl::valueAxis() const { return m_valueAxis; }

QValueAxis* ChartControl::secondaryAxis() const { return m_secondaryAxis; }

QBarCategoryAxis* ChartControl::categoryAxis() const { return m_categoryAxis; }

}  // namespace vitrana
