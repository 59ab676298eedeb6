#pragma once

#include "Criteria.h"
#include "TradeOffsContent.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace vitrana {

class SelectionHost;
class TradeOffsChart;

// Trade-offs: why each option passes or fails the main window's criteria,
// which nearly pass, what each criterion excludes, and which options no
// other beats on cost and a second criterion. It follows the main window:
// every filter run there refreshes it.
class TradeOffsWindow : public QWidget {
    Q_OBJECT

public:
    explicit TradeOffsWindow(SelectionHost& host, QWidget* parent = nullptr);

    // Reads the main window's inputs again and redraws.
    void refresh();
    // Redraws from the inputs last read, for another chart axis or margin.
    void redraw();
    // The option selected in the table, if any.
    std::optional<int> selectedOption() const;
    void selectOption(int option);
    SelectionHost& host() const { return m_host; }

private:
    // Tests find the controls by their object names.
    QLabel* summary = nullptr;
    QComboBox* upAxis = nullptr;
    QDoubleSpinBox* within = nullptr;
    TradeOffsChart* chart = nullptr;
    QLabel* impact = nullptr;
    QCheckBox* nearMissesOnly = nullptr;
    QComboBox* sortBy = nullptr;
    QCheckBox* descending = nullptr;
    QTableView* table = nullptr;
    QPushButton* exportTable = nullptr;
    QPushButton* exportPng = nullptr;
    QPushButton* exportSvg = nullptr;

    QWidget* buildControls();
    QWidget* buildTableArea();
    void showContent(const TradeOffsContent& content);
    void followTableSelection();
    QWidget* buildTableSwitches();
    void fillSortChoices();
    void sortAsChosen();
    void showSortOf(int column, Qt::SortOrder order);
    void saveTable();
    void saveChartPng();
    void saveChartSvg();

    SelectionHost& m_host;
    FilterInputs m_inputs;
    QStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_shown = nullptr;
};

}  // namespace vitrana
