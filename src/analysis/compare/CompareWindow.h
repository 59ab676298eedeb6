#pragma once

#include "analysis/export/ExportPicture.h"

#include "core/selection/FilterInputs.h"
#include "core/selection/ShortlistComparison.h"

#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QGridLayout;
class QLabel;
class QPolarChart;
class QPushButton;
class QTabWidget;
class QTableView;

namespace vitrana {

namespace compare {
class CompareTableModel;
}

class OptionNumbers;
class SelectionHost;

// Compare: the project's shortlist side by side at the main window's
// orientation, judged by its criteria (a table with the verdicts and notes,
// which the user edits here), across the eight orientations, and on a
// radar. It follows the main window's filter runs and the project.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompareWindow(SelectionHost& host, QWidget* parent = nullptr);

    // Reads the main window's inputs and the project again and redraws.
    void refresh();
    SelectionHost& host() const { return m_host; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Tests find the controls by their object names.
    QLabel* m_summary = nullptr;
    QLabel* m_notInDataset = nullptr;
    QComboBox* m_picker = nullptr;
    QPushButton* m_addOption = nullptr;
    QPushButton* m_removeOption = nullptr;
    QTabWidget* m_pages = nullptr;
    QTableView* m_table = nullptr;
    QWidget* m_orientations = nullptr;
    QWidget* m_orientationKey = nullptr;
    QChartView* m_radar = nullptr;
    QPushButton* m_exportTable = nullptr;
    QPushButton* m_exportPng = nullptr;
    QPushButton* m_exportSvg = nullptr;

    QWidget* buildPicker();
    QWidget* buildTable();
    QWidget* buildOrientations();
    QWidget* buildRadar();
    void fillPicker();
    void redraw();
    void showTable(const ShortlistComparison& comparison);
    void showDecisions();
    void openVerdicts();
    void fitColumns();
    void showOrientationCharts();
    void showKey();
    void pickOptionOf(int column);
    void addPicked();
    void removePicked();
    int pickedOption() const;
    std::vector<int> shortlisted() const;
    void showNotInDataset();
    bool isDark() const;
    QString exportName() const;
    QStringList exportTitle() const;
    void saveTable();
    void savePage(PictureFormat format);

    SelectionHost& m_host;
    FilterInputs m_inputs;
    std::optional<ShortlistComparison> m_comparison;
    // The dataset the picker lists, to fill it again only for another.
    std::shared_ptr<const OptionNumbers> m_pickerOptions;
    compare::CompareTableModel* m_tableModel = nullptr;
    QGridLayout* m_chartGrid = nullptr;
    QPolarChart* m_radarChart = nullptr;
};

}  // namespace vitrana
