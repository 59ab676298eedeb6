// "Can it win?" of a building's candidate, checked against every mixed
// system there is: on small random buildings all of them are listed and
// ranked, so that the answer can be held to what ranking the building
// again would give, whichever mixed system the new weights choose.
#include "core/selection/CandidateChance.h"
#include "core/selection/BuildingRanking.h"

#include "RankingFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace vitrana {
namespace {

// Every system of one passing option per elevation, in the order ties go
// by: the single systems, then the mixed ones by their options.
std::vector<BuildingCandidate> everySystem(const BuildingFigures& figures, const std::vector<std::vector<int>>& passing)
{
    std::vector<std::vector<int>> combos = {{}};
    for (const std::vector<int>& at : passing) {
        std::vector<std::vector<int>> longer;
        for (const std::vector<int>& c : combos) {
            for (int option : at) {
                longer.push_back(c);
                longer.back().push_back(option);
            }
        }
        combos = std::move(longer);
    }
    std::vector<BuildingCandidate> singles;
    std::vector<BuildingCandidate> mixed;
    for (std::vector<int>& c : combos) {
        BuildingCandidate candidate = buildingCandidate(figures, std::move(c));
        (candidate.kind == CandidateKind::Single ? singles : mixed).push_back(std::move(candidate));
    }
    singles.insert(singles.end(), mixed.begin(), mixed.end());
    return singles;
}

// The options of the first of all systems by these weights.
std::vector<int> firstOfAll(const BuildingFigures& figures, const std::vector<BuildingCandidate>& all,
                            const CriterionWeights& weights)
{
    const Ranking ranking = rankCandidates(candidateFigures(figures, all), weights);
    return all[static_cast<std::size_t>(ranking.options.front().option - 1)].options;
}

BuildingInputs smallBuilding(std::mt19937& random)
{
    std::uniform_int_distribution<int> orientation(1, OrientationCount);
    std::uniform_real_distribution<double> area(10, 500);
    BuildingInputs b;
    const int count = std::uniform_int_distribution<int>(2, 3)(random);
    for (int e = 0; e < count; ++e)
        b.elevations.push_back({"E" + std::to_string(e), orientation(random), area(random), area(random)});
    return b;
}

TEST(CandidateChanceProperties, AWinHoldsAgainstEveryMixedSystemAndAFirstPlaceIsAWin)
{
    std::mt19937 random(2027);
    const std::vector<CriterionId> ids = {CriterionId::Cost, CriterionId::AnnualHeating, CriterionId::AnnualCooling,
                                          CriterionId::DaylightFactor};
    int wins = 0;
    int losses = 0;
    for (int round = 0; round < 30; ++round) {
        const FacadeDataset d = test::randomDataset(random, 5);
        const BuildingInputs b = smallBuilding(random);
        const BuildingFigures figures(d, b);
        const CriterionWeights weights = test::randomWeights(random, ids);
        const auto passing = passingByElevation(d, b, std::vector<FilterCriteria>(b.elevations.size()));
        const std::vector<BuildingCandidate> all = everySystem(figures, passing);
        const std::vector<int> first = firstOfAll(figures, all, weights);
        for (std::size_t i = 0; i < all.size(); i += 7) {
            const std::vector<int>& options = all[i].options;
            const CandidateChance chance =
                buildingCandidateChance(figures, passing, CandidateKinds::Both, weights, options);
            if (chance.canWin) {
                ++wins;
                EXPECT_EQ(firstOfAll(figures, all, chance.nearestWeights), options) << round;
            } else {
                ++losses;
                EXPECT_NE(first, options) << "first under the weights given, yet no win, round " << round;
            }
            for (const BuildingCandidate& beater : chance.alwaysBeatenBy)
                EXPECT_NE(beater.options, options);
        }
    }
    // Both answers were put to the test.
    EXPECT_GT(wins, 10);
    EXPECT_GT(losses, 10);
}

TEST(CandidateChanceByHand, ATieTheRuleGivesToAnotherIsNoWin)
{
    // Options 1 and 2 alike in every figure: every system ties, and the
    // tie goes to single system 1, whatever the weights.
    std::vector<OptionRecord> records = {test::rankedRecord(2, 500, 20, 10, 3), test::rankedRecord(1, 500, 20, 10, 3)};
    const FacadeDataset d = FacadeDataset::fromRecords(std::move(records), {"Double"}, 1);
    const BuildingInputs b{{{"North", 1, 100, 200}, {"South", 5, 50, 300}}, CriterionId::Cost, {}, {}};
    const BuildingFigures figures(d, b);
    const auto passing = passingByElevation(d, b, std::vector<FilterCriteria>(2));
    const CriterionWeights weights = {{CriterionId::Cost, 1}, {CriterionId::AnnualTotal, 1}};
    const CandidateChance one = buildingCandidateChance(figures, passing, CandidateKinds::Both, weights, {1, 1});
    EXPECT_TRUE(one.canWin);
    for (const std::vector<int>& options : std::vector<std::vector<int>>{{2, 2}, {1, 2}, {2, 1}}) {
        const CandidateChance chance =
            buildingCandidateChance(figures, passing, CandidateKinds::Both, weights, options);
        EXPECT_FALSE(chance.canWin) << options[0] << options[1];
        ASSERT_FALSE(chance.alwaysBeatenBy.empty());
        EXPECT_EQ(chance.alwaysBeatenBy.front().options, (std::vector<int>{1, 1}));
    }
    // Nor among mixed systems only, where the tie goes to lower options.
    EXPECT_FALSE(buildingCandidateChance(figures, passing, CandidateKinds::Mixed, weights, {2, 1}).canWin);
}

}  // namespace
}  // namespace vitrana
