#pragma once

#include "analysis/tradeoffs/TradeOffsContent.h"

#include <QChartView>

#include <optional>

class QScatterSeries;
class QLineSeries;
class QValueAxis;

namespace vitrana {

class TradeOffsPoints;

// The scatter of all the options: cost across, the chosen criterion up.
// Passing options are filled, near misses filled in a second colour, failing
// options hollow and grey; the front is a stepped line. Hovering a point
// names its options; clicking one reports it.
class TradeOffsChart : public QChartView {
    Q_OBJECT

public:
    explicit TradeOffsChart(const FacadeDataset& dataset, QWidget* parent = nullptr);

    void showContent(const TradeOffsContent& content);
    // Rings the point of the option, or no point.
    void highlight(std::optional<int> option);
    std::optional<int> highlightedOption() const { return m_highlighted; }
    // Where an option's point lies, in the chart view's coordinates.
    QPoint optionPosition(int option) const;
    // What hovering the option's point says.
    QString describe(int option) const;
    // Paints the chart for a file, at its size on screen below the title
    // lines: no selection ring, and the points that pass, nearly pass or
    // make the front labelled with their option numbers.
    void paintForExport(QPainter& painter, const QStringList& title);
    // The size paintForExport covers.
    QSize exportSize(const QStringList& title) const;

signals:
    void optionClicked(int option);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointF pointOf(int option) const;
    std::vector<int> optionsAt(const QPointF& point) const;
    std::vector<int> shownOptions() const;
    void fillSeries();
    void fillFront();
    void fitAxes();
    void applyPalette();
    void onHovered(const QPointF& point, bool entered);
    void paintOptionLabels(QPainter& painter) const;

    const FacadeDataset& m_dataset;
    std::optional<TradeOffsContent> m_content;
    std::optional<int> m_highlighted;
    QScatterSeries* m_passes = nullptr;
    QScatterSeries* m_nearMisses = nullptr;
    QScatterSeries* m_fails = nullptr;
    QLineSeries* m_front = nullptr;
    QScatterSeries* m_selected = nullptr;
    TradeOffsPoints* m_points = nullptr;
    QValueAxis* m_across = nullptr;
    QValueAxis* m_upAxis = nullptr;
};

}  // namespace vitrana
