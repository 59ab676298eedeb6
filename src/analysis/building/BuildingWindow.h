#pragma once

#include "analysis/export/ExportPicture.h"
#include "core/selection/BuildingAssessment.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace vitrana {

class BuildingChart;
class ElevationTableModel;
class SelectionHost;
class SystemsTableModel;

// The whole building: its elevations, edited in a table, the systems that
// pass the main window's criteria at every elevation with their totals and
// per-elevation peaks, the best option of each elevation with what mixing
// changes, and a chart of cost against annual total. The building is the
// project model's, read from it and edited through it: every change of it,
// by this window or another way (undo, another project opened), is shown
// once, in answer to the model's signal.
class BuildingWindow : public QWidget {
    Q_OBJECT

public:
    explicit BuildingWindow(SelectionHost& host, QWidget* parent = nullptr);

    SelectionHost& host() const { return m_host; }
    // Works the results out again from the main window's criteria; the
    // elevations being edited stay as they are.
    void refresh() { recompute(); }

private:
    // Tests find the controls by their object names.
    QTableView* m_elevationTable = nullptr;
    QPushButton* m_addElevation = nullptr;
    QPushButton* m_removeElevation = nullptr;
    QPushButton* m_editBrief = nullptr;
    QLabel* m_elevationProblems = nullptr;
    QComboBox* m_orderBy = nullptr;
    QCheckBox* m_energy = nullptr;
    QDoubleSpinBox* m_heatPrice = nullptr;
    QDoubleSpinBox* m_heatEfficiency = nullptr;
    QDoubleSpinBox* m_coolPrice = nullptr;
    QDoubleSpinBox* m_coolCop = nullptr;
    QLabel* m_summary = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_singleSystems = nullptr;
    QTableWidget* m_peaks = nullptr;
    QTableWidget* m_choices = nullptr;
    QTableWidget* m_mixedTotals = nullptr;
    BuildingChart* m_chart = nullptr;
    QPushButton* m_exportTable = nullptr;
    QPushButton* m_exportPng = nullptr;
    QPushButton* m_exportSvg = nullptr;

    QWidget* buildEditor();
    QWidget* buildEnergyRow();
    QWidget* buildSingleSystemsTab();
    QWidget* buildPerElevationTab();
    // The project's building, or one of no elevations.
    const BuildingInputs& building() const;
    // The order and the prices as the project's building has them.
    void showChoices();
    // The totals the systems may be ordered by: text and criterion id.
    std::vector<std::pair<QString, int>> orderItems() const;
    void fillOrderList();
    void showCurrency();
    void showProblems();
    BuildingInputs choicesOfControls() const;
    void addRow();
    void removeRow();
    // Opens the brief of the elevation in that row.
    void openBrief(int row);
    void readChoices();
    void recompute();
    QString assess();
    void showChartTitles();
    QString orderText() const;
    void showSingleSystems();
    void showPeaksOfSelected();
    void showPerElevation();
    QStringList exportTitle() const;
    void saveTable();
    void saveChart(PictureFormat format);

    QLabel* m_heatPriceCaption = nullptr;
    QLabel* m_coolPriceCaption = nullptr;

    SelectionHost& m_host;
    ElevationTableModel* m_elevations = nullptr;
    SystemsTableModel* m_systems = nullptr;
    QSortFilterProxyModel* m_sortedSystems = nullptr;
    // Worked out from the building and the criteria at each change.
    BuildingAssessment m_assessment;
};

}  // namespace vitrana
