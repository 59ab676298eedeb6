#pragma once

#include "core/figures/ChartData.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace vitrana {

// One comparison chart: grouped vertical bars, one colour and legend entry
// per column, one category per row. Loading new content refills the same
// chart objects in place; a hidden chart draws its content when it is next
// shown, since laying out a chart's labels is the costly part. Reading a
// chart changes nothing. Its accessible name is its title and its
// description its figures.
class ChartControl : public QChartView {
    Q_OBJECT

public:
    ChartControl(QWidget* parent, const QString& name, const QRect& geometry);

    void load(const ChartContent& content);
    // The content last loaded, drawn or waiting to be drawn when shown.
    const ChartContent& content() const { return m_content; }

    // What the chart draws, as a reader of the picture would see it; a
    // hidden chart may still show the content it had when it was last shown.
    int rowCount() const;
    int columnCount() const;
    double value(int row, int column) const;
    QString columnLabel(int column) const;
    QStringList rowLabels() const;
    QString chartTitle() const;
    QColor seriesColour(int column) const;
    // What hovering a bar shows: the option, its name, the series and the value.
    QString barToolTip(int row, int column) const;
    QValueAxis* valueAxis() const;
    QValueAxis* secondaryAxis() const;
    QBarCategoryAxis* categoryAxis() const;
    // The option numbers drawn under the bars when too many options share the
    // axis for them to sit side by side: upright, in two staggered rows,
    // each under its bar. Empty while the axis shows them itself.
    const QList<QGraphicsSimpleTextItem*>& staggeredLabels() const { return m_staggered; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showBarToolTip(bool entered, int row, QBarSet* set);
    // Puts the loaded content into the chart objects.
    void draw();
    void loadBars(const ChartContent& content);
    void scaleValueAxis(const ChartContent& content);
    void placeSecondaryAxis(const ChartContent& content);
    void labelOptionsOnAxis(const QStringList& labels);
    bool numbersFitSideBySide() const;
    void staggerOptionLabels();
    void placeStaggeredLabels();

    QBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_categoryAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QValueAxis* m_secondaryAxis = nullptr;
    QBrush m_labelBrush;  // the axis' own colour for its labels
    QList<QGraphicsSimpleTextItem*> m_staggered;
    ChartContent m_content;
    bool m_drawn = true;  // whether the chart objects show m_content
};

}  // namespace vitrana
