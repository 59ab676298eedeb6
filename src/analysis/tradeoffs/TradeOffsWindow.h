#pragma once

#include "analysis/export/ExportPicture.h"

#include "analysis/tradeoffs/TradeOffsContent.h"
#include "core/selection/Criteria.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;

namespace vitrana {

class SelectionHost;
class TradeOffsChart;
class TradeOffsTableModel;
class TradeOffsTableView;

// Trade-offs: why each option passes or fails the main window's criteria,
// which nearly pass, what each criterion excludes, and which options no
// other beats on cost and a second criterion (among those that pass, or
// among all). It follows the main window: every filter run there refreshes
// it. The axis and the switches are remembered from one use to the next.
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
    QLabel* m_summary = nullptr;
    QComboBox* m_upAxis = nullptr;
    QDoubleSpinBox* m_within = nullptr;
    QCheckBox* m_frontOfAll = nullptr;
    TradeOffsChart* m_chart = nullptr;
    QLabel* m_impact = nullptr;
    QCheckBox* m_nearMissesOnly = nullptr;
    QComboBox* m_sortBy = nullptr;
    QCheckBox* m_descending = nullptr;
    TradeOffsTableView* m_table = nullptr;
    QPushButton* m_exportTable = nullptr;
    QPushButton* m_exportPng = nullptr;
    QPushButton* m_exportSvg = nullptr;

    QWidget* buildControls();
    QWidget* buildTableArea();
    void showContent(const TradeOffsContent& content);
    void followTableSelection();
    QWidget* buildTableSwitches();
    void fillSortChoices();
    void fillUpChoices();
    void sortAsChosen();
    void showSortOf(int column, Qt::SortOrder order);
    void showOnlyNearMisses(bool only);
    void restoreChoices();
    void rememberChoices() const;
    QString exportName() const;
    QStringList exportTitle() const;
    void saveTable();
    void saveChart(PictureFormat format);

    SelectionHost& m_host;
    FilterInputs m_inputs;
    std::optional<TradeOffsContent> m_content;
    TradeOffsTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_shown = nullptr;
};

}  // namespace vitrana
