#pragma once

#include "core/selection/BuildingAssessment.h"

#include <QChartView>

class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QScatterSeries;

namespace vitrana {

// The single systems of a building: the façade cost across, the annual
// total up, one point per system labelled by its option, and the
// per-elevation choice as a point of its own.
class BuildingChart : public QChartView {
    Q_OBJECT

public:
    explicit BuildingChart(QWidget* parent = nullptr);

    void showAssessment(const BuildingAssessment& assessment);
    // The axes' titles, "Façade cost (£)" and "Annual total (kWh/yr)"; an
    // empty one keeps the title it has.
    void setAxisTitles(const QString& across, const QString& up);
    // Paints the chart for a file below the title lines, each system's
    // point labelled with its option number.
    void paintForExport(QPainter& painter, const QStringList& title);
    QSize exportSize(const QStringList& title) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();
    void fitAxes();
    void makeOptionLabels();
    void placeOptionLabels();

    QScatterSeries* m_systems = nullptr;
    QScatterSeries* m_perElevation = nullptr;
    QCategoryAxis* m_across = nullptr;
    QCategoryAxis* m_up = nullptr;
    std::vector<int> m_options;
    std::vector<QGraphicsSimpleTextItem*> m_optionLabels;
};

}  // namespace vitrana
