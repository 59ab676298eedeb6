#pragma once

#include "analysis/ranking/StretchText.h"
#include "core/selection/Criteria.h"
#include "core/selection/Ranking.h"

#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;

namespace vitrana {

class WeightBox;
class WeightSlider;

// The Ranking window's weights: a row per criterion that ranks (its colour
// in the bars, its name, a slider, a box and its stable stretch in words),
// the slider and box of a row following each other. It shows the weights
// it is given and says when the user moves one.
class WeightsPanel : public QWidget {
    Q_OBJECT

public:
    explicit WeightsPanel(QWidget* parent = nullptr);

    // A row for each of these criteria, in place of the rows before.
    void setCriteria(std::vector<Criterion> criteria);
    const std::vector<Criterion>& criteria() const { return m_criteria; }
    CriterionId criterionAt(std::size_t row) const;
    QString label(std::size_t row) const;

    // Shows these weights (up to the slider's 10), 0 for a criterion they
    // leave out.
    void showWeights(const CriterionWeights& weights);
    // The weight each row shows, in the rows' order.
    const std::vector<double>& weights() const { return m_weights; }
    // How far each weight may move before first place changes, on its
    // slider, in its tooltip and in words beside its box, naming what
    // comes first by `entry`.
    void showStability(const Ranking& ranking, const EntryText& entry = optionEntry);

signals:
    // The user moved the weight of the row's criterion.
    void weightMoved(std::size_t row);

private:
    struct Row {
        WeightSlider* slider = nullptr;
        WeightBox* box = nullptr;
        QLabel* stretch = nullptr;
    };

    void addRow(std::size_t row);
    void setWeight(std::size_t row, double weight);
    void showValues();

    std::vector<Criterion> m_criteria;
    std::vector<double> m_weights;
    std::vector<Row> m_rows;
    QGridLayout* m_grid = nullptr;
};

}  // namespace vitrana
