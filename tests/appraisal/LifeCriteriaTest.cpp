// Whole-life carbon and life-cycle cost as a building's criteria: the
// totals they add, the fixed bounds they are scaled by, the best mixed
// system they choose, the ranking, its stability and whether a system can
// win, all on the fixture worked by hand in AppraisalFixtureTest.cpp.
#include "core/appraisal/LifeCriteria.h"
#include "AppraisalFixtures.h"
#include "core/selection/BuildingRanking.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

using testing::AllLifeFigures;
using testing::Benchmark;
using testing::Better;
using testing::lifeDataset;
using testing::plainInputs;
using testing::twoElevations;

// Per elevation, worked out in AppraisalFixtureTest.cpp and below:
//            WLC North  WLC South  LCC North  LCC South
// option 1     259000      63500     198000      75000
// option 2     180000      46500     195000      82500
// The benchmark's North: A1–A3 6000, B4 6500, C 500, B6 60 × (20000 × 0.2
// + 1000 × 0.1) = 246000; cost 30000 + 30000 at year 40 + 60 × 2300.
// Its South is the building's 322500 and 273000 less these.
struct LifeFixture : ::testing::Test {
    FacadeDataset dataset = lifeDataset({Benchmark, Better}, AllLifeFigures);
    BuildingInputs building = twoElevations();
    BuildingFigures figures{dataset, building, lifeTotalsByElevation(dataset, building, plainInputs())};

    std::size_t index(CriterionId id) const { return *figures.criterionIndex(id); }
    std::vector<double> totalsOf(std::vector<int> options) const
    {
        return buildingCandidate(figures, std::move(options)).totals;
    }
};

TEST_F(LifeFixture, TheLifeTotalsFollowTheDatasetsAndAddUpByElevation)
{
    const auto criteria = figures.criteria();
    ASSERT_GE(criteria.size(), 2u);
    EXPECT_EQ(criteria[criteria.size() - 2].field, "whole_life_carbon");
    EXPECT_EQ(criteria.back().field, "life_cycle_cost");
    const std::size_t carbon = index(CriterionId::WholeLifeCarbon);
    const std::size_t cost = index(CriterionId::LifeCycleCost);
    EXPECT_NEAR(totalsOf({2, 2})[carbon], 226500, 1e-6);
    EXPECT_NEAR(totalsOf({2, 2})[cost], 277500, 1e-6);
    EXPECT_NEAR(totalsOf({1, 1})[carbon], 322500, 1e-6);
    EXPECT_NEAR(totalsOf({1, 1})[cost], 273000, 1e-6);
    // North from option 2, South from the benchmark: 180000 + 63500 and
    // 195000 + 75000.
    EXPECT_NEAR(totalsOf({2, 1})[carbon], 243500, 1e-6);
    EXPECT_NEAR(totalsOf({2, 1})[cost], 270000, 1e-6);
    // The single systems' figures are the same.
    EXPECT_NEAR(figures.singleTotals(figures.row(2))[carbon], 226500, 1e-6);
}

TEST_F(LifeFixture, ScaledBetweenTheWorstAndBestSingleSystem)
{
    // Carbon from 322500 (0) to 226500 (1), a span of 96000; cost from
    // 277500 (0) to 273000 (1), 4500.
    const std::size_t carbon = index(CriterionId::WholeLifeCarbon);
    const std::size_t cost = index(CriterionId::LifeCycleCost);
    EXPECT_DOUBLE_EQ(figures.normalised(carbon, 322500), 0.0);
    EXPECT_DOUBLE_EQ(figures.normalised(carbon, 226500), 1.0);
    EXPECT_NEAR(figures.normalised(carbon, 243500), 79.0 / 96.0, 1e-12);
    // The mixed system beats the best single system's cost: (277500 −
    // 270000) / 4500 = 5/3, above 1, not clamped.
    EXPECT_NEAR(figures.normalised(cost, 270000), 5.0 / 3.0, 1e-12);
}

TEST_F(LifeFixture, RanksTheSystemsByTheirLifeTotals)
{
    // Weights 2 on carbon, 1 on cost. North: option 2 saves 79000 kgCO2e
    // (79/96 × 2/3 = 0.549) for £3000 less (3000/4500 × 1/3): option 2.
    // South: it saves 17000 (0.118) for £7500 more (0.556): option 1.
    const CriterionWeights weights = {{CriterionId::WholeLifeCarbon, 2}, {CriterionId::LifeCycleCost, 1}};
    ASSERT_TRUE(validBuildingWeights(figures, weights));
    const std::vector<std::vector<int>> passing = {{1, 2}, {1, 2}};
    const std::vector<BuildingCandidate> candidates =
        buildingCandidates(figures, passing, CandidateKinds::Both, weights);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[2].options, (std::vector<int>{2, 1}));
    // Scores: the mixed (2 × 79/96 + 5/3) / 3 = 1.1041666…, option 2 on
    // every elevation 2/3, the benchmark 1/3.
    const RankingFigures scaled = candidateFigures(figures, candidates);
    const Ranking ranking = rankCandidates(scaled, weights);
    ASSERT_EQ(ranking.options.size(), 3u);
    EXPECT_EQ(ranking.options[0].option, 3);
    EXPECT_NEAR(ranking.options[0].score, (2 * 79.0 / 96.0 + 5.0 / 3.0) / 3, 1e-12);
    EXPECT_EQ(ranking.options[1].option, 2);
    EXPECT_NEAR(ranking.options[1].score, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(ranking.options[2].option, 1);
    EXPECT_NEAR(ranking.options[2].score, 1.0 / 3.0, 1e-12);
    // Carbon's weight w keeps the mixed first while 79w/96 + 5/3 > w, up
    // to w = 480/51 = 9.41, above which option 2 everywhere is first. Cost's
    // v keeps it while 79/48 + 5v/3 > 2, from v = 0.2125.
    ASSERT_EQ(ranking.stability.size(), 2u);
    EXPECT_EQ(ranking.stability[0].criterion, CriterionId::WholeLifeCarbon);
    EXPECT_DOUBLE_EQ(ranking.stability[0].low, 0.0);
    ASSERT_TRUE(ranking.stability[0].high.has_value());
    EXPECT_NEAR(*ranking.stability[0].high, 480.0 / 51.0, 1e-9);
    EXPECT_EQ(ranking.stability[0].above, 2);
    EXPECT_NEAR(ranking.stability[1].low, 0.2125, 1e-9);
    EXPECT_EQ(ranking.stability[1].below, 2);
    EXPECT_FALSE(ranking.stability[1].high.has_value());
}

TEST_F(LifeFixture, CanASystemWinOnTheLife)
{
    const CriterionWeights weights = {{CriterionId::WholeLifeCarbon, 2}, {CriterionId::LifeCycleCost, 1}};
    const std::vector<std::vector<int>> passing = {{1, 2}, {1, 2}};
    const RankingFigures scaled =
        candidateFigures(figures, buildingCandidates(figures, passing, CandidateKinds::Both, weights));
    // The benchmark (0 and 1) is beaten on both by the mixed (0.82 and
    // 1.67): it never wins.
    const WinningChance benchmark = candidateChance(scaled, weights, 1);
    EXPECT_FALSE(benchmark.canWin);
    EXPECT_EQ(benchmark.alwaysBeatenBy, (std::vector<int>{3}));
    // Option 2 everywhere (1 and 0) wins once carbon weighs more than
    // 480/51 times cost, the total kept at 3 (in the fewest digits that do).
    const WinningChance better = candidateChance(scaled, weights, 2);
    ASSERT_TRUE(better.canWin);
    ASSERT_EQ(better.nearestWeights.size(), 2u);
    const double carbon = better.nearestWeights[0].weight;
    const double cost = better.nearestWeights[1].weight;
    EXPECT_NEAR(carbon + cost, 3.0, 1e-9);
    EXPECT_TRUE(cost == 0 || carbon / cost > 480.0 / 51.0) << carbon << " " << cost;
    EXPECT_EQ(rankCandidates(scaled, better.nearestWeights).options.front().option, 2);
}

TEST_F(LifeFixture, ALifeWeightIsABuildingWeightOnlyWhenAppraised)
{
    const CriterionWeights weights = {{CriterionId::LifeCycleCost, 1}};
    EXPECT_TRUE(weighsLife(weights));
    EXPECT_FALSE(weighsLife({{CriterionId::Cost, 1}}));
    EXPECT_TRUE(validBuildingWeights(figures, weights));
    const BuildingFigures plain(dataset, building);
    EXPECT_FALSE(validBuildingWeights(plain, weights));
    // The options at one orientation have no life totals to rank by.
    EXPECT_FALSE(RankingFigures(dataset, 1).ranksBy(weights));
    const std::vector<Criterion> weighable = buildingCriteriaWithLife(dataset);
    EXPECT_EQ(weighable.back().key, "life-cycle-cost");
    EXPECT_EQ(criterionId(weighable.back()), CriterionId::LifeCycleCost);
    EXPECT_EQ(criterion(CriterionId::WholeLifeCarbon).label, "Whole-life carbon");
}

}  // namespace
}  // namespace vitrana
