#pragma once

#include "analysis/export/ExportPicture.h"

#include "core/selection/Ranking.h"
#include "core/selection/WinningWeights.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

class QGridLayout;

namespace vitrana {

class RankingTableModel;
class SelectionHost;
class WeightBox;
class WeightSlider;

// Ranking: the options that pass the main window's criteria (or all), best
// first by a weight per criterion, with each criterion's part of every
// score and, on each weight's slider, how far the weight may move before
// the first option changes. For the selected option it says whether some
// weights make it first and what it would take to pass, and puts it on the
// project's shortlist. The weights are the project's: moving one edits the
// project, and another project's weights move the sliders.
class RankingWindow : public QWidget {
    Q_OBJECT

public:
    explicit RankingWindow(SelectionHost& host, QWidget* parent = nullptr);

    // Reads the main window's last filter run and the project again.
    void refresh();
    std::optional<int> selectedOption() const;
    void selectOption(int option);
    SelectionHost& host() const { return m_host; }

private:
    struct WeightControls {
        WeightSlider* slider = nullptr;
        WeightBox* box = nullptr;
        // The stretch in words, beside the box.
        QLabel* stretch = nullptr;
    };

    // Tests find the controls by their object names.
    QLabel* summary = nullptr;
    QCheckBox* allOptions = nullptr;
    // One per criterion of the dataset that ranks, in m_criteria's order.
    std::vector<WeightControls> weightControls;
    QTableView* table = nullptr;
    QPushButton* canItWin = nullptr;
    QPushButton* whatWouldItTake = nullptr;
    QPushButton* useWeights = nullptr;
    QPushButton* addToShortlist = nullptr;
    QLabel* answer = nullptr;
    QPushButton* exportTable = nullptr;
    QPushButton* exportPng = nullptr;
    QPushButton* exportSvg = nullptr;

    QWidget* buildWeights();
    void rebuildWeights();
    CriterionId criterionAt(std::size_t position) const;
    QString label(std::size_t position) const;
    QWidget* buildActions();
    void readProjectWeights();
    void setWeight(std::size_t criterion, double weight);
    void showWeights();
    void rerank();
    void showStability(const Ranking& ranking);
    CriterionWeights weights() const;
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

    SelectionHost& m_host;
    // The dataset's criteria that rank, its own among them, and their
    // weights.
    std::vector<Criterion> m_criteria;
    std::vector<double> m_weights;
    QGridLayout* m_weightsGrid = nullptr;
    int m_orientation = 1;
    std::optional<RankingFigures> m_figures;
    RankingTableModel* m_model = nullptr;
    std::optional<WinningChance> m_chance;
};

}  // namespace vitrana
