#pragma once

#include <QSize>
#include <QStringList>

class QChartView;
class QColor;
class QPainter;

namespace vitrana {

// The size of a chart view exported with a title of those lines above it.
QSize titledExportSize(const QChartView& view, const QStringList& title);

// Paints a chart view for export: the chart's background over the whole,
// the title's lines at the top in the colour given, then the chart below
// them. The painter is left saved and moved to the chart's corner, so that
// the caller can mark the chart before it restores the painter.
void paintTitledChart(QPainter& painter, QChartView& view, const QStringList& title, const QColor& textColour);

}  // namespace vitrana
