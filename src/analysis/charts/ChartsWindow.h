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
// On a screen too small for it, the charts scroll in the window. A chart of
// each criterion of the dataset's own follows the five, in the same place,
// with its item after theirs.
class ChartsWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ChartsWindow(QWidget* parent = nullptr);

    // Refills all five charts in place; which one is visible stays.
    void load(const ChartSet& charts);
    // Refills the charts of the dataset's own criteria, made afresh (with
    // their items) when their names differ from those shown.
    void loadOwnCharts(const QList<ChartContent>& charts);
    // Shows the chart of the index (from ChartCount on, the dataset's own
    // criteria's) and hides the others.
    void showChart(int index);
    // The charts whose figures the dataset lacks: in the place of each, a
    // line says so ("Peak loads: not in this dataset"). A window that first
    // opens on one of them shows the first chart the dataset has.
    void setAbsentCharts(const std::array<bool, ChartCount>& absent);
    const QList<ChartControl*>& ownCharts() const { return m_ownCharts; }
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
    QAction* addChartChoice(const QString& name, const QString& caption, int chart);
    QList<ChartControl*> charts() const;
    bool isAbsent(int chart) const;

    // The Analysis menu's items, checked for the chart shown.
    QMenu* m_analysis = nullptr;
    QActionGroup* m_chartChoices = nullptr;
    int m_shown = PeakChartIndex;
    bool m_absenceKnown = false;
    std::array<bool, ChartCount> m_absent{};
    std::array<QLabel*, ChartCount> m_absence{};
    QList<ChartControl*> m_ownCharts;
    QList<QAction*> m_ownChoices;
};

}  // namespace vitrana
