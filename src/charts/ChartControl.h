#pragma once

#include "ChartData.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;

namespace vitrana {

// One comparison chart: grouped vertical bars, one colour and legend entry
// per column, one category per row. Loading new content refills the same
// chart objects in place.
class ChartControl : public QChartView {
    Q_OBJECT

public:
    ChartControl(QWidget* parent, const QString& name, const QRect& geometry);

    void load(const ChartContent& content);

    // What the chart shows, as a reader of the picture would see it.
    int rowCount() const;
    int columnCount() const;
    double value(int row, int column) const;
    QString columnLabel(int column) const;
    QStringList rowLabels() const;
    QString chartTitle() const;
    QColor seriesColour(int column) const;
    QValueAxis* valueAxis() const { return m_valueAxis; }
    QValueAxis* secondaryAxis() const { return m_secondaryAxis; }
    QBarCategoryAxis* categoryAxis() const { return m_categoryAxis; }

private:
    void loadBars(const ChartContent& content);
    void scaleValueAxis(const ChartContent& content);
    void placeSecondaryAxis(const ChartContent& content);

    QBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_categoryAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QValueAxis* m_secondaryAxis = nullptr;
};

}  // namespace vitrana
