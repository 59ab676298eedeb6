#pragma once

#include "analysis/building/wholelife/LifeCharts.h"
#include "analysis/building/wholelife/WholeLifeInputs.h"
#include "analysis/export/ExportPicture.h"
#include "core/appraisal/Appraisal.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace vitrana {

class SelectionHost;
class WholeLifeTableModel;
struct LifeSystem;

// The Building window's "Whole life" page: the appraisal's inputs (the
// project's, else the defaults) with their sources, edited through the
// project model one step per input; every system's carbon by module and
// life-cycle cost; the paybacks; and the cumulative carbon and discounted
// cost of the selected systems against the benchmark's, each marked where
// it pays back. Shows the project's building under the main window's
// criteria, worked out again at each change of either.
class WholeLifePage : public QWidget {
    Q_OBJECT

public:
    explicit WholeLifePage(SelectionHost& host, QWidget* parent = nullptr);

    // Works the figures out again and shows them.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Tests find the controls by their object names.
    WholeLifeInputs* m_inputs = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_paybacks = nullptr;
    QTableView* m_systems = nullptr;
    LifeChartsView* m_charts = nullptr;
    QPushButton* m_exportTable = nullptr;
    QPushButton* m_exportPng = nullptr;
    QPushButton* m_exportSvg = nullptr;

    QWidget* buildTable();
    // The project's inputs, or the defaults.
    AppraisalInputs shownInputs() const;
    // The building's systems under each elevation's brief, appraised; none,
    // with the problem shown, when they cannot be.
    std::optional<AppraisedBuilding> appraise(const BuildingInputs& building, const AppraisalInputs& appraisal);
    void showProblem(const QString& problem);
    void writeInputs(const QString& step, WholeLifeInputs::Input input, const AppraisalInputs& inputs);
    // The bars of the systems as listed; the curves of those selected.
    void showCharts();
    void showPaybacks(const std::vector<const LifeSystem*>& chosen);
    // The systems as the table lists them, and those selected (else the
    // first).
    std::vector<const LifeSystem*> orderedSystems() const;
    std::vector<const LifeSystem*> chosenSystems() const;
    QStringList exportTitle() const;
    void saveTable();
    void saveCharts(PictureFormat format);

    SelectionHost& m_host;
    WholeLifeTableModel* m_table = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    bool m_stale = true;
    // The systems that pass, kept while only the appraisal changes.
    std::optional<BuildingAssessment> m_assessed;
};

}  // namespace vitrana
