/*
 * Shows one set of figures as grouped bars and refills the same series and axes for each new set.
 * Loading stores the content and its accessible texts at once, but the bars are drawn only when
 * the control is visible, or else at its next show event. The reading methods ask the chart
 * objects, not the stored content, so on a hidden control they give what was last drawn.
 */
#include "ChartControl.h"

#include "Options.h"
#include "SeriesColours.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace vitrana {
namespace {

constexpr qsizetype ManyRows = 20;

// QString::number keeps six significant digits, which hides the noise of a float widened to
// double: 0.1f reads as 0.1, not 0.100000001490116.
QString figure(double value) { return QString::number(value); }

// The figures of a chart as a screen reader reads them, option by option.
QString spokenFigures(const ChartContent& content)
{
    // The row and column labels set the extent; a cell absent from the grid is read as 0.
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
    // Ticks include both ends, so 10 divisions need 11 ticks.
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
    // The chart takes ownership of the series and axes added to it, so the raw pointers need no
    // delete here. An axis must be added to the chart before the series is attached to it.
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
}

void ChartControl::load(const ChartContent& content)
{
    setAccessibleName(content.title);
    setAccessibleDescription(spokenFigures(content));
    viewport()->setAccessibleName(content.title);  // the view's focus lands on it
    m_content = content;
    // Marks the drawing as out of date, so that a hidden control draws when it is shown; several
    // loads before that cost one drawing.
    m_drawn = false;
    if (isVisible())
        draw();
}

void ChartControl::showEvent(QShowEvent* event)
{
    // Showing again without a load in between keeps the bars as they are.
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
    // Clearing deletes the bar sets, so no pointer to an earlier set may be kept across a load.
    m_series->clear();
    for (int column = 0; column < content.columnLabels.size(); ++column) {
        auto* set = new QBarSet(content.columnLabels[column]);
        set->setColor(figureColour(content.columnFigures.at(column)));
        set->setBorderColor(set->color());
        QList<qreal> values;
        values.reserve(content.grid.size());
        // Bar sets run by column while the grid runs by row, so each set gathers one cell from
        // every row; a short row gives 0 and keeps the later bars in their categories.
        for (const QList<float>& row : content.grid)
            values << static_cast<double>(row.value(column));
        set->append(values);
        m_series->append(set);
    }
    // The old categories must go first, as append skips labels already present. For the same
    // reason row labels must be unique, or categories and bars would no longer match.
    m_categoryAxis->clear();
    m_categoryAxis->append(content.rowLabels);
    // Many options leave each a narrow slot: a smaller number still fits it.
    QFont labels = m_categoryAxis->labelsFont();
    // 20 rows still get the larger size; 21 get the smaller.
    labels.setPointSizeF(content.rowLabels.size() > ManyRows ? 6.5 : 8.5);
    m_categoryAxis->setLabelsFont(labels);
}

void ChartControl::scaleValueAxis(const ChartContent& content)
{
    // A fixed scale wins over the figures: bars beyond its maximum do not widen the axis.
    if (content.valueScale) {
        applyScale(m_valueAxis, *content.valueScale);
        return;
    }
    // Starting from 0 keeps the baseline there and leaves negative cells out of the search.
    double highest = 0.0;
    for (const QList<float>& row : content.grid) {
        for (float cell : row)
            highest = std::max(highest, static_cast<double>(cell));
    }
    // A highest figure of 80 gives a range up to 84 before Qt rounds it to even steps. With no
    // figure above 0 the range is 0 to 1, since an empty range could not be scaled.
    m_valueAxis->setRange(0.0, highest > 0.0 ? highest * 1.05 : 1.0);
    m_valueAxis->applyNiceNumbers();
}

void ChartControl::placeSecondaryAxis(const ChartContent& content)
{
    if (!content.secondaryAxis) {
        // The axis is hidden rather than deleted, so that later content can use it again.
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
    // No series is attached to this axis, so its scale only labels the right side and moves no
    // bar. Its ticks meet the gridlines only when both scales have the same number of divisions.
    applyScale(m_secondaryAxis, content.secondaryAxis->scale);
}

int ChartControl::rowCount() const { return m_categoryAxis->count(); }

int ChartControl::columnCount() const { return static_cast<int>(m_series->count()); }

// Row and column must lie within the drawn chart: at() does no fallback, unlike the value() calls
// used while loading.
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
    // The signal hands over the bar set itself, so its position in the series gives the column.
    QToolTip::showText(QCursor::pos(), barToolTip(row, static_cast<int>(m_series->barSets().indexOf(set))), this);
}

QColor ChartControl::seriesColour(int column) const { return m_series->barSets().at(column)->color(); }

QValueAxis* ChartControl::valueAxis() const { return m_valueAxis; }

QValueAxis* ChartControl::secondaryAxis() const { return m_secondaryAxis; }

QBarCategoryAxis* ChartControl::categoryAxis() const { return m_categoryAxis; }

}  // namespace vitrana
