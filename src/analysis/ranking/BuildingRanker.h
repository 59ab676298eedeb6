#pragma once

#include "core/project/Project.h"
#include "core/selection/BuildingCandidates.h"
#include "core/selection/BuildingFigures.h"
#include "core/selection/CandidateChance.h"
#include "core/selection/Ranking.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vitrana {

// The Ranking window's building: the project's elevations, each filtered
// by its own brief (or the question), their candidates listed and ranked
// by weights over the building's totals, and "can it win?" of any of them.
// Candidates are known by their number in the last ranking's list.
class BuildingRanker {
public:
    BuildingRanker();
    ~BuildingRanker();
    BuildingRanker(const BuildingRanker&) = delete;
    BuildingRanker& operator=(const BuildingRanker&) = delete;

    // Reads the project's building, briefs, appraisal and decision again
    // (with the totals over its life when appraised), with the
    // question for elevations without a brief; the dataset must outlive
    // the next read. The last list stays until the next ranking.
    void read(const FacadeDataset& dataset, const Project& project, const FilterCriteria& question);
    // Whether there is a building to rank; else problem() says why.
    bool ready() const { return m_figures != nullptr; }
    const QString& problem() const { return m_problem; }
    const BuildingInputs& building() const { return m_building; }
    // The criteria its weights may name: those that add up over it.
    std::vector<Criterion> criteria() const;
    // Whether the weights name only those.
    bool ranksBy(CriterionId id) const;

    // Lists the candidates of `kinds` by the weights (the decision among
    // them when it is a mixed system) and ranks them.
    Ranking rank(const CriterionWeights& weights, CandidateKinds kinds);
    const std::vector<BuildingCandidate>& candidates() const { return m_candidates; }
    const BuildingCandidate& candidate(int number) const;
    // The number of the candidate of these options in the last list.
    std::optional<int> numberOf(const std::vector<int>& options) const;
    CandidateChance chance(const CriterionWeights& weights, int number) const;

    // "Option 5" for a single system, "Mixed 3, 1" for a mixed one.
    QString entry(int number) const;
    // "Option 5 on every elevation", "North Option 3, South Option 1".
    QString text(const std::vector<int>& options) const;
    QString text(int number) const { return text(candidate(number).options); }
    // The ranking as CSV: rank, kind, options (one per elevation, by
    // spaces), score and each weighted criterion's part of it.
    std::string csv(const FacadeDataset& dataset, const Ranking& ranking) const;

private:
    std::vector<std::vector<int>> givenMixed() const;

    BuildingInputs m_building;
    std::optional<BuildingDecision> m_decision;
    std::unique_ptr<BuildingFigures> m_figures;
    std::vector<std::vector<int>> m_passing;
    CandidateKinds m_kinds = CandidateKinds::Both;
    std::vector<BuildingCandidate> m_candidates;
    QString m_problem;
};

}  // namespace vitrana
