#pragma once

#include "documents/pdf/LifeChartPainter.h"

#include <QWidget>

class QScrollBar;

namespace vitrana {

struct LifeSystem;
class AppraisalYears;

// The charts of the Whole life page, made from the systems shown: each
// system's carbon by module and cost by part as stacked bars, and the
// cumulative carbon and discounted cost of some systems against the
// benchmark's, each marked where it meets the benchmark (its payback).
struct LifeChartSet {
    documents::StackedBars carbon;
    documents::StackedBars cost;
    documents::CurveChart carbonCurves;
    documents::CurveChart costCurves;
};

// The bars of every system, in the order given; the curves of the chosen
// ones (up to eight) with the benchmark's, which come first.
LifeChartSet lifeCharts(const std::vector<const LifeSystem*>& ordered, const std::vector<const LifeSystem*>& chosen,
                        const std::vector<std::vector<double>>& chosenCarbon,
                        const std::vector<std::vector<double>>& chosenCost,
                        const std::pair<std::vector<double>, std::vector<double>>& benchmark, bool dark);

// Paints the charts in an area: the bars of rows first … first + count −
// 1 across the top, carbon left and cost right, the curves below.
void paintLifeCharts(QPainter& painter, const QRectF& area, const LifeChartSet& charts, const documents::ChartInk& ink,
                     qsizetype first, qsizetype count);

// The page's charts on screen: the bars scroll when there are more systems
// than they have room for.
class LifeChartsView : public QWidget {
    Q_OBJECT

public:
    explicit LifeChartsView(QWidget* parent = nullptr);

    void showCharts(LifeChartSet charts);
    const LifeChartSet& charts() const { return m_charts; }
    // The ink of the window's palette.
    documents::ChartInk ink() const;
    // The rows of bars there is room for.
    qsizetype visibleRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitScrollBar();

    QScrollBar* m_scroll = nullptr;
    LifeChartSet m_charts;
};

}  // namespace vitrana
