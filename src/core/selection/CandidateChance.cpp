#include "core/selection/CandidateChance.h"

#include "core/selection/BuildingRanking.h"

#include <algorithm>

namespace vitrana {
namespace {

// Single systems first by option, then mixed ones by their options in
// elevation order: the order ties go by.
bool listedBefore(const BuildingCandidate& a, const BuildingCandidate& b)
{
    if (a.kind != b.kind)
        return a.kind == CandidateKind::Single;
    return a.options < b.options;
}

// The candidate itself, the single systems (unless only mixed ones are
// ranked) and the systems one elevation away from it, in tie order, once
// each.
std::vector<BuildingCandidate> rivalsOf(const BuildingFigures& figures, std::span<const std::vector<int>> passing,
                                        CandidateKinds kinds, const std::vector<int>& options)
{
    std::vector<BuildingCandidate> list = kinds == CandidateKinds::Mixed
                                              ? std::vector<BuildingCandidate>{}
                                              : buildingCandidates(figures, passing, CandidateKinds::Single, {});
    list.push_back(buildingCandidate(figures, options));
    if (kinds != CandidateKinds::Single) {
        std::vector<int> swapped = options;
        for (std::size_t e = 0; e < passing.size(); ++e) {
            for (int option : passing[e]) {
                if (option == options[e])
                    continue;
                swapped[e] = option;
                list.push_back(buildingCandidate(figures, swapped));
            }
            swapped[e] = options[e];
        }
    }
    std::sort(list.begin(), list.end(), listedBefore);
    list.erase(
        std::unique(list.begin(), list.end(),
                    [](const BuildingCandidate& a, const BuildingCandidate& b) { return a.options == b.options; }),
        list.end());
    return list;
}

// Whether listing and ranking the candidates anew by these weights puts
// the options first.
bool comesFirst(const BuildingFigures& figures, std::span<const std::vector<int>> passing, CandidateKinds kinds,
                const CriterionWeights& weights, const std::vector<int>& options,
                std::span<const std::vector<int>> givenMixed)
{
    const std::vector<BuildingCandidate> listed = buildingCandidates(figures, passing, kinds, weights, givenMixed);
    const Ranking ranking = rankCandidates(candidateFigures(figures, listed), weights);
    return !ranking.options.empty()
           && listed[static_cast<std::size_t>(ranking.options.front().option - 1)].options == options;
}

// The chance of the options among these candidates (in tie order, holding
// them): the solver's answer, its rivals named by their options.
CandidateChance chanceAmong(const BuildingFigures& figures, const std::vector<BuildingCandidate>& rivals,
                            const CriterionWeights& current, const std::vector<int>& options)
{
    const auto self = std::find_if(rivals.begin(), rivals.end(),
                                   [&options](const BuildingCandidate& c) { return c.options == options; });
    const int number = static_cast<int>(self - rivals.begin()) + 1;
    const WinningChance chance = candidateChance(candidateFigures(figures, rivals), current, number);
    CandidateChance answer;
    answer.canWin = chance.canWin;
    answer.nearestWeights = chance.nearestWeights;
    for (int beater : chance.alwaysBeatenBy)
        answer.alwaysBeatenBy.push_back(rivals[static_cast<std::size_t>(beater - 1)]);
    return answer;
}

}  // namespace

CandidateChance buildingCandidateChance(const BuildingFigures& figures, std::span<const std::vector<int>> passing,
                                        CandidateKinds kinds, const CriterionWeights& current,
                                        const std::vector<int>& options, std::span<const std::vector<int>> givenMixed)
{
    // First among the candidates listed now, with it: what cannot lead them
    // cannot lead every system, and weights that lead them and are first
    // when listed anew are the nearest that lead every system too.
    std::vector<BuildingCandidate> listed = buildingCandidates(figures, passing, kinds, current, givenMixed);
    if (std::none_of(listed.begin(), listed.end(), [&](const BuildingCandidate& c) { return c.options == options; })) {
        listed.push_back(buildingCandidate(figures, options));
        std::sort(listed.begin(), listed.end(), listedBefore);
    }
    const CandidateChance quick = chanceAmong(figures, listed, current, options);
    if (!quick.canWin || comesFirst(figures, passing, kinds, quick.nearestWeights, options, givenMixed))
        return quick;
    CandidateChance answer = chanceAmong(figures, rivalsOf(figures, passing, kinds, options), current, options);
    answer.canWin = answer.canWin && comesFirst(figures, passing, kinds, answer.nearestWeights, options, givenMixed);
    if (!answer.canWin)
        answer.nearestWeights.clear();
    return answer;
}

}  // namespace vitrana
