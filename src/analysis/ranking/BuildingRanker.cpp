/*
 * Turns a project's building into a numbered list of candidate systems and ranks them by weights.
 * read() takes in the building and prepares its totals and the options that pass on each
 * elevation; rank() builds the candidates from these and scores them. The lookups, texts and CSV
 * then go by a candidate's place in that list, counted from 1, so a number means something only
 * until the next rank(). When read() finds a problem there are no figures, and the criteria and
 * the ranking come back empty.
 */
#include "analysis/ranking/BuildingRanker.h"

#include "core/appraisal/LifeCriteria.h"
#include "core/project/BriefCriteria.h"
#include "core/selection/BuildingRanking.h"
#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"

#include <QStringList>

#include <algorithm>

namespace vitrana {

BuildingRanker::BuildingRanker() = default;
BuildingRanker::~BuildingRanker() = default;

void BuildingRanker::read(const FacadeDataset& dataset, const Project& project, const FilterCriteria& question)
{
    // Dropping the figures first makes every early return below leave ready() false, with the
    // reason in m_problem.
    m_figures.reset();
    m_passing.clear();
    m_problem.clear();
    m_building = project.building.value_or(BuildingInputs{});
    m_decision = project.decision;
    if (m_building.elevations.empty()) {
        m_problem = QStringLiteral("The project has no building: give it its elevations in the Building window.");
        return;
    }
    const BuildingBriefs briefs = buildingBriefs(m_building, question, dataset);
    if (!briefs.error.empty()) {
        m_problem = QString::fromStdString(briefs.error);
        return;
    }
    // Appraised over its life, the building has those totals too.
    if (project.appraisal || weighsLife(project.weights))
        m_figures = std::make_unique<BuildingFigures>(
            dataset, m_building,
            lifeTotalsByElevation(dataset, m_building, project.appraisal.value_or(AppraisalInputs{})));
    else
        m_figures = std::make_unique<BuildingFigures>(dataset, m_building);
    m_passing = passingByElevation(dataset, m_building, briefs.criteria);
}

std::vector<Criterion> BuildingRanker::criteria() const
{
    if (!m_figures)
        return {};
    return {m_figures->criteria().begin(), m_figures->criteria().end()};
}

// False as well while no building could be read.
bool BuildingRanker::ranksBy(CriterionId id) const { return m_figures && m_figures->criterionIndex(id).has_value(); }

std::vector<std::vector<int>> BuildingRanker::givenMixed() const
{
    // A decision holds one option per elevation, so one made for another number of elevations is
    // left out: 3 options cannot be placed on 4 elevations.
    if (!m_decision || m_decision->options.size() != m_building.elevations.size())
        return {};
    return {m_decision->options};
}

Ranking BuildingRanker::rank(const CriterionWeights& weights, CandidateKinds kinds)
{
    // Kept so that chance() weighs a candidate against the same kinds as this ranking.
    m_kinds = kinds;
    // Cleared before the check, so that refused weights leave no candidates of an earlier ranking
    // behind the empty result.
    m_candidates.clear();
    if (!m_figures || !validBuildingWeights(*m_figures, weights))
        return {};
    m_candidates = buildingCandidates(*m_figures, m_passing, kinds, weights, givenMixed());
    return rankCandidates(candidateFigures(*m_figures, m_candidates), weights);
}

const BuildingCandidate& BuildingRanker::candidate(int number) const
{
    // Number 1 is the first element. Number 0 wraps to a huge index, so at() throws for it as for
    // one past the end.
    return m_candidates.at(static_cast<std::size_t>(number - 1));
}

std::optional<int> BuildingRanker::numberOf(const std::vector<int>& options) const
{
    // The options are compared in elevation order, so 3, 1 and 1, 3 are different systems.
    const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                    [&options](const BuildingCandidate& c) { return c.options == options; });
    if (found == m_candidates.end())
        return std::nullopt;
    return static_cast<int>(found - m_candidates.begin()) + 1;
}

CandidateChance BuildingRanker::chance(const CriterionWeights& weights, int number) const
{
    // Needs a building that was read, as the figures are used unchecked, and a number from the
    // last list.
    return buildingCandidateChance(*m_figures, m_passing, m_kinds, weights, candidate(number).options, givenMixed());
}

QString BuildingRanker::entry(int number) const
{
    const BuildingCandidate& c = candidate(number);
    if (c.kind == CandidateKind::Single)
        return QString::fromStdString(resultEntry(c.options.front()));
    QStringList numbers;
    for (int option : c.options)
        numbers << QString::number(option);
    return QStringLiteral("Mixed ") + numbers.join(QStringLiteral(", "));
}

QString BuildingRanker::text(const std::vector<int>& options) const
{
    if (options.empty())
        return {};
    // Looks for two neighbours that differ; finding none means all are equal. 5, 5, 5 gives
    // "Option 5 on every elevation", while 3, 3, 1 stops at the pair 3, 1 and is spelled out
    // below.
    if (std::adjacent_find(options.begin(), options.end(), std::not_equal_to<>()) == options.end())
        return QString::fromStdString(resultEntry(options.front())) + QStringLiteral(" on every elevation");
    QStringList parts;
    // Bounded by both lists, as the options may come from a decision made for another number of
    // elevations.
    for (std::size_t e = 0; e < options.size() && e < m_building.elevations.size(); ++e)
        parts << QString::fromStdString(m_building.elevations[e].name) + QLatin1Char(' ')
                     + QString::fromStdString(resultEntry(options[e]));
    return parts.join(QStringLiteral(", "));
}

std::string BuildingRanker::csv(const FacadeDataset& dataset, const Ranking& ranking) const
{
    std::string text = "rank,kind,options,score";
    for (const CriterionWeight& w : ranking.weights)
        text += ',' + std::string(criterionIn(dataset, w.id).field);
    text += '\n';
    for (const RankedOption& o : ranking.options) {
        const BuildingCandidate& c = candidate(o.option);
        std::string options;
        for (int option : c.options)
            options += (options.empty() ? "" : " ") + std::to_string(option);
        // The options are parted by spaces to stay one CSV field: a mixed system ranked first
        // starts its row "1,mixed,3 1,".
        text += std::to_string(o.rank) + (c.kind == CandidateKind::Single ? ",single," : ",mixed,") + options + ','
                + shortestNumberText(o.score);
        for (double part : o.contributions)
            text += ',' + shortestNumberText(part);
        text += '\n';
    }
    return text;
}

}  // namespace vitrana
