#pragma once

#include "documents/pdf/LifeChartSet.h"

#include <QWidget>

class QScrollBar;

namespace vitrana {

struct LifeAppraisal;

// The colours of the page's charts: the palette's, the curves' lightened on
// a dark ground.
documents::LifeChartColours lifeChartColours(bool dark);

// A system's bars as the charts show them, its curves left empty.
documents::LifeChartSystem lifeChartSystem(const QString& name, const LifeAppraisal& appraisal);

// The page's charts on screen: every system's bars, which scroll when there
// are more than they have room for, and the curves below them.
class LifeChartsView : public QWidget {
    Q_OBJECT

public:
    explicit LifeChartsView(QWidget* parent = nullptr);

    void showCharts(documents::LifeChartSet charts);
    const documents::LifeChartSet& charts() const { return m_charts; }
    // The ink of the window's palette.
    documents::ChartInk ink() const;
    // The rows of bars there is room for.
    qsizetype visibleRows() const;
    // Where the rows' names go.
    static constexpr double LabelWidth = 170;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitScrollBar();

    QScrollBar* m_scroll = nullptr;
    documents::LifeChartSet m_charts;
};

}  // namespace vitrana
