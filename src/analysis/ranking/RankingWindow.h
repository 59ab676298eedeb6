#pragma once

#include "analysis/export/ExportPicture.h"

#include "core/project/Project.h"
#include "core/selection/Ranking.h"
#include "core/selection/WinningWeights.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vitrana {

class BuildingRanker;
class RankingTableModel;
class SelectionHost;
class WeightsPanel;

// Ranking: the options that pass the main window's criteria (or all), best
// first by a weight per criterion, with each criterion's part of every
// score and, on each weight's slider, how far the weight may move before
// the first option changes. For the selected option it says whether some
// weights make it first and what it would take to pass, and puts it on the
// project's shortlist. The weights are the project's: moving one edits the
// project, and another project's weights move the sliders. When the
// project has a building, it ranks the building's systems instead on
// request (each elevation under its own brief, by weights over the
// building's totals), and "Decide" makes the selected one the project's
// decision.
class RankingWindow : public QWidget {
    Q_OBJECT

public:
    explicit RankingWindow(SelectionHost& host, QWidget* parent = nullptr);
    ~RankingWindow() override;

    // Reads the main window's last filter run and the project again.
    void refresh();
    std::optional<int> selectedOption() const;
    void selectOption(int option);
    SelectionHost& host() const { return m_host; }

private:
    // Tests find the controls by their object names.
    QLabel* m_summary = nullptr;
    QCheckBox* m_allOptions = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_canItWin = nullptr;
    QPushButton* m_whatWouldItTake = nullptr;
    QPushButton* m_useWeights = nullptr;
    QPushButton* m_addToShortlist = nullptr;
    QLabel* m_answer = nullptr;
    QPushButton* m_exportTable = nullptr;
    QPushButton* m_exportPng = nullptr;
    QPushButton* m_exportSvg = nullptr;
    QWidget* m_buildingChoices = nullptr;
    QCheckBox* m_rankBuilding = nullptr;
    QComboBox* m_candidateKinds = nullptr;
    QLabel* m_keptWeights = nullptr;
    QWidget* m_decisionRow = nullptr;
    QLabel* m_decision = nullptr;
    QLineEdit* m_decisionNote = nullptr;
    QPushButton* m_decide = nullptr;

    QWidget* buildActions();
    void readProjectWeights();
    void showCriteria();
    void weightMoved(std::size_t row);
    void rerank();
    CriterionWeights weights() const;
    // The weights shown, then those of the project on criteria not shown,
    // which the project keeps.
    CriterionWeights weightsToKeep() const;
    CriterionWeights projectWeights() const;
    void storeWeights(Project& project, const CriterionWeights& weights) const;
    bool hasRow(CriterionId id) const;
    void showKeptWeights();
    std::vector<int> rankedSet() const;
    void answerCanItWin();
    void answerWhatWouldItTake();
    void applyNearestWeights();
    void addSelectedToShortlist();
    void followSelection();
    QString exportName() const;
    QStringList exportTitle() const;
    void saveTable();
    void saveChart(PictureFormat format);

    // The building's ranking (RankingBuilding.cpp).
    QWidget* buildBuildingChoices();
    QWidget* buildDecisionRow();
    bool buildingMode() const;
    void readBuilding();
    void buildingChanged();
    void rerankBuilding();
    void showCandidates(Ranking ranking);
    void answerCanItWinBuilding(int candidate);
    void decideSelected();
    void showDecision();

    SelectionHost& m_host;
    WeightsPanel* m_weightsPanel = nullptr;
    int m_orientation = 1;
    std::optional<RankingFigures> m_figures;
    RankingTableModel* m_model = nullptr;
    std::optional<WinningChance> m_chance;
    std::unique_ptr<BuildingRanker> m_building;
};

}  // namespace vitrana
