#pragma once

#include "analysis/export/ExportPicture.h"
#include "core/selection/BuildingAssessment.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vitrana {

class BuildingChart;
class SelectionHost;

// The whole building: its elevations, edited in a table, the systems that
// pass the main window's criteria at every elevation with their totals and
// per-elevation peaks, the best option of each elevation with what mixing
// changes, and a chart of cost against annual total. The building is the
// project's: every valid edit is written to it, and a change of the
// project (another one opened) shows its building.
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
    QTableWidget* elevations = nullptr;
    QPushButton* addElevation = nullptr;
    QPushButton* removeElevation = nullptr;
    QLabel* elevationProblems = nullptr;
    QComboBox* orderBy = nullptr;
    QCheckBox* energy = nullptr;
    QDoubleSpinBox* heatPrice = nullptr;
    QDoubleSpinBox* heatEfficiency = nullptr;
    QDoubleSpinBox* coolPrice = nullptr;
    QDoubleSpinBox* coolCop = nullptr;
    QLabel* summary = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* singleSystems = nullptr;
    QTableWidget* peaks = nullptr;
    QTableWidget* choices = nullptr;
    QTableWidget* mixedTotals = nullptr;
    BuildingChart* chart = nullptr;
    QPushButton* exportTable = nullptr;
    QPushButton* exportPng = nullptr;
    QPushButton* exportSvg = nullptr;

    QWidget* buildEditor();
    QWidget* buildEnergyRow();
    QWidget* buildSingleSystemsTab();
    QWidget* buildPerElevationTab();
    void showProjectBuilding();
    void fillElevationTable();
    void addRow();
    void removeRow();
    void readElevationTable();
    void readChoices();
    // Puts the building into the project as one step named `step`.
    void storeInProject(const QString& step, int mergeKey);
    void recompute();
    void showSingleSystems();
    void showPeaksOfSelected();
    void showPerElevation();
    QStringList exportTitle() const;
    void saveTable();
    void saveChart(PictureFormat format);

    SelectionHost& m_host;
    BuildingInputs m_building;
    BuildingAssessment m_assessment;
};

}  // namespace vitrana
