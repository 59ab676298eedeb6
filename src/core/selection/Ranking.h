#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/CriterionWeights.h"

#include <optional>
#include <span>
#include <vector>

namespace vitrana {

// The criteria that can rank, in the catalogue's order: its rows that rank
// (every one but the cost index).
std::span<const CriterionId> rankingCriterionIds();

// Whether weights can rank: each criterion one of the catalogue's that
// ranks, one of a dataset's own or a life total (a building's, once
// appraised), named once, each weight finite and 0 or
// more, and at least one above 0. RankingFigures::ranksBy tells whether the
// dataset has the criterion.
bool validWeights(const CriterionWeights& weights);

// Every option's figures of a dataset at one orientation, scaled to 0
// (worst) … 1 (best) between the dataset's worst and best of each criterion
// of the dataset that ranks, its own included. The bounds span all the dataset's options, so leaving options
// out of a ranking never changes another option's figures. A criterion
// whose figures are all equal gives everyone 1. Worked out once, then read
// by every ranking at that orientation.
class RankingFigures {
public:
    RankingFigures(const FacadeDataset& dataset, int orientation);
    // Figures scaled already: one column per criterion, each with a row per
    // number of `options` (ascending), as a building's candidates have them.
    RankingFigures(std::vector<int> options, std::vector<CriterionId> criteria,
                   std::vector<std::vector<double>> columns);

    int orientation() const { return m_orientation; }
    // The dataset's options, ascending; rows follow this order.
    std::span<const int> options() const { return m_options; }
    bool hasOption(int option) const;
    std::size_t row(int option) const;
    // Whether the dataset has the criterion and it ranks.
    bool ranksBy(CriterionId id) const;
    // Whether it has every criterion of the weights.
    bool ranksBy(const CriterionWeights& weights) const;
    // The normalised figure of the option in a row.
    double normalised(CriterionId id, std::size_t row) const { return m_columns[columnIndex(id)][row]; }
    std::span<const double> column(CriterionId id) const { return m_columns[columnIndex(id)]; }

private:
    std::size_t columnIndex(CriterionId id) const;

    int m_orientation;
    std::vector<int> m_options;
    std::vector<CriterionId> m_criteria;
    std::vector<std::vector<double>> m_columns;
};

struct RankedOption {
    int option = 0;
    // 1 for the first; every option its own rank, ties broken by number.
    int rank = 0;
    // Σ wₖ·gₖ / Σ wₖ over the weights, gₖ the normalised figure.
    double score = 0.0;
    // The terms wₖ·gₖ / Σ wₖ in the order of the weights; they add up to
    // the score.
    std::vector<double> contributions;
};

// How far one criterion's weight may move, the others held, before the
// first option loses first place.
struct StabilityInterval {
    CriterionId criterion = CriterionId::Cost;
    double weight = 0.0;
    double low = 0.0;
    // Empty: it stays first at any height.
    std::optional<double> high;
    // The option first just below low (empty when low is 0 and it stays
    // first) and just above high (empty when high is).
    std::optional<int> below;
    std::optional<int> above;
};

struct Ranking {
    CriterionWeights weights;
    // Best first.
    std::vector<RankedOption> options;
    // One per criterion of the weights above 0, in their order; empty when
    // no option is ranked.
    std::vector<StabilityInterval> stability;
};

// Ranks options of the figures' dataset (any order, each once) by weights
// that validWeights accepts.
Ranking rankOptions(const RankingFigures& figures, const CriterionWeights& weights, std::span<const int> options);

// Whether option a comes before b under every weighting of the criteria
// (ties go to the lower number): numbered lower and at least as good in
// each, or numbered higher and better in each.
bool alwaysBeats(const RankingFigures& figures, std::span<const CriterionId> criteria, int a, int b);

}  // namespace vitrana
