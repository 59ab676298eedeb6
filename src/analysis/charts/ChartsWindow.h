#pragma once

#include "core/figures/ChartData.h"

#include <QMainWindow>

#include <array>

class QActionGroup;
class QLabel;
class QPrinter;

namespace vitrana {

class ChartControl;

// Form2: the five comparison charts stacked in one place, one visible at a
// time, chosen from the Analysis menu; File prints the window or closes it.
// On a screen too small for it, the charts scroll in the window.
class ChartsWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ChartsWindow(QWidget* parent = nullptr);

    // Refills all five charts in place; which one is visible stays.
    void load(const ChartSet& charts);
    // Shows the chart of the index and hides the other four.
    void showChart(ChartIndex index);
    // The charts whose figures the dataset lacks: in the place of each, a
    // line says so ("Peak loads: not in this dataset").
    void setAbsentCharts(const std::array<bool, ChartCount>& absent);
    // One printout per copy chosen in the print dialog, each on A4
    // landscape; Cancel ends it without a word, a failure with the warning
    // box naming the cause, and no copy is printed after a failure.
    void printCharts();
    // Prints the client area as on screen, scaled to fit the printer's
    // page, as one job; false when the printer refused it.
    bool drawPage(QPrinter& printer);

    ChartControl* PeakChart = nullptr;
    ChartControl* SolarChart = nullptr;
    ChartControl* AnnualChart = nullptr;
    ChartControl* DFChart = nullptr;
    ChartControl* CostChart = nullptr;

private:
    void buildMenus();
    std::array<ChartControl*, ChartCount> charts() const;

    // The Analysis menu's items, checked for the chart shown.
    QActionGroup* m_chartChoices = nullptr;
    ChartIndex m_shown = PeakChartIndex;
    std::array<bool, ChartCount> m_absent{};
    std::array<QLabel*, ChartCount> m_absence{};
};

}  // namespace vitrana
