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

}  // namespace

CandidateChance buildingCandidateChance(const BuildingFigures& figures, std::span<const std::vector<int>> passing,
                                        CandidateKinds kinds, const CriterionWeights& current,
                                        const std::vector<int>& options, std::span<const std::vector<int>> givenMixed)
{
    const std::vector<BuildingCandidate> rivals = rivalsOf(figures, passing, kinds, options);
    const auto self = std::find_if(rivals.begin(), rivals.end(),
                                   [&options](const BuildingCandidate& c) { return c.options == options; });
    const int number = static_cast<int>(self - rivals.begin()) + 1;
    const WinningChance chance = candidateChance(candidateFigures(figures, rivals), current, number);
    CandidateChance answer;
    for (int beater : chance.alwaysBeatenBy)
        answer.alwaysBeatenBy.push_back(rivals[static_cast<std::size_t>(beater - 1)]);
    if (chance.canWin && comesFirst(figures, passing, kinds, chance.nearestWeights, options, givenMixed)) {
        answer.canWin = true;
        answer.nearestWeights = chance.nearestWeights;
    }
    return answer;
}

}  // namespace vitrana
