// Ranking by weights: a three-option fixture worked out by hand, then
// properties over random datasets and weights, checked against scores read
// straight from the figures.
#include "RankingFixtures.h"

#include "core/selection/Ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vitrana {
namespace {

using test::datasetOf;
using test::rankedRecord;

// Costs 100, 200, 300 and annual totals 50, 30, 40: normalised, cost gives
// 1, 0.5, 0 and the annual total 0, 1, 0.5.
FacadeDataset threeOptions()
{
    // Heating plus cooling gives the annual totals, 10 + 40 = 50 for option 1. The hand-worked
    // numbers in the tests below rest on these figures, so changing one means working them out
    // again.
    return datasetOf({rankedRecord(1, 100, 10, 40), rankedRecord(2, 200, 10, 20), rankedRecord(3, 300, 10, 30)});
}

const std::vector<int> AllThree = {1, 2, 3};

// Keeps the option numbers in the ranking's own order, best first, and drops scores and ranks, so
// that two rankings can be compared as plain lists.
std::vector<int> order(const Ranking& ranking)
{
    std::vector<int> options;
    for (const RankedOption& r : ranking.options)
        options.push_back(r.option);
    return options;
}

// A contribution is the weight's share of the total times the normalised figure, in the order the
// weights were given. With weights 3 and 1, option 2 gets 3/4 * 0.5 = 0.375 from cost and 1/4 * 1
// = 0.25 from the annual total, 0.625 in all, behind option 1's 0.75.
TEST(RankingByHand, ScoresContributionsAndRanks)
{
    const FacadeDataset d = threeOptions();
    const Ranking r =
        rankOptions(RankingFigures(d, 1), {{CriterionId::Cost, 3}, {CriterionId::AnnualTotal, 1}}, AllThree);
    struct Expected {
        int option;
        int rank;
        std::vector<double> contributions;
    };
    const std::vector<Expected> expected = {{1, 1, {0.75, 0.0}}, {2, 2, {0.375, 0.25}}, {3, 3, {0.0, 0.125}}};
    ASSERT_EQ(r.options.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].option);
        EXPECT_EQ(r.options[i].option, expected[i].option);
        EXPECT_EQ(r.options[i].rank, expected[i].rank);
        // Stops the test here on a wrong count, since the next lines index both contributions.
        ASSERT_EQ(r.options[i].contributions.size(), 2u);
        EXPECT_DOUBLE_EQ(r.options[i].contributions[0], expected[i].contributions[0]);
        EXPECT_DOUBLE_EQ(r.options[i].contributions[1], expected[i].contributions[1]);
        EXPECT_DOUBLE_EQ(r.options[i].score, expected[i].contributions[0] + expected[i].contributions[1]);
    }
}

// Figures of a criterion of the dataset's own from -1e308 to 1e308 span
// more than a double holds; they still score 1, 0.5 and 0 (lower is better).
TEST(RankingByHand, FiguresSpanningMoreThanADoubleScoreInOrder)
{
    // The three records differ only in the figure added below, so nothing else can decide their
    // order.
    std::vector<OptionRecord> records = {rankedRecord(1, 100, 10, 40), rankedRecord(2, 100, 10, 40),
                                         rankedRecord(3, 100, 10, 40)};
    // The spread here is 2e308, which overflows to infinity. Scaling by a plain (high - v) / (high
    // - low) would give infinity over infinity, not a number, for option 1 and 0 rather than 0.5
    // for option 2.
    const double carbon[] = {-1e308, 0.0, 1e308};
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].own = {test::sameRow(carbon[i])};
    const FacadeDataset d =
        FacadeDataset::fromRecords(std::move(records), {"Double"}, 1, {OwnFigure::named("carbon", "kg", false)});
    const Ranking r = rankOptions(RankingFigures(d, 1), {{ownCriterionId(0), 1}}, AllThree);
    ASSERT_EQ(order(r), AllThree);
    EXPECT_DOUBLE_EQ(r.options[0].score, 1.0);
    EXPECT_DOUBLE_EQ(r.options[1].score, 0.5);
    EXPECT_DOUBLE_EQ(r.options[2].score, 0.0);
}

TEST(RankingByHand, StabilityOfEachWeight)
{
    // Cost t, annual total 1: option 1 scores t, option 2 0.5t + 1, so below
    // t = 2 option 2 leads. Annual total t, cost 3: option 2 scores 1.5 + t
    // against option 1's 3, so above t = 1.5 option 2 leads.
    const FacadeDataset d = threeOptions();
    const Ranking r =
        rankOptions(RankingFigures(d, 1), {{CriterionId::Cost, 3}, {CriterionId::AnnualTotal, 1}}, AllThree);
    ASSERT_EQ(r.stability.size(), 2u);
    const StabilityInterval& cost = r.stability[0];
    EXPECT_EQ(cost.criterion, CriterionId::Cost);
    EXPECT_EQ(cost.weight, 3.0);
    EXPECT_DOUBLE_EQ(cost.low, 2.0);
    // Past t = 2 option 1's t stays above option 2's 0.5t + 1 however large the cost weight grows,
    // so there is no upper end and no option to take over. Option 3 scores only 0.5 and never
    // leads.
    EXPECT_EQ(cost.high, std::nullopt);
    EXPECT_EQ(cost.below, 2);
    EXPECT_EQ(cost.above, std::nullopt);
    const StabilityInterval& total = r.stability[1];
    EXPECT_EQ(total.criterion, CriterionId::AnnualTotal);
    // With the annual total at weight 0, option 1 still leads by 3 to 1.5, so the interval reaches
    // down to 0 and no option takes over below it.
    EXPECT_EQ(total.low, 0.0);
    ASSERT_TRUE(total.high);
    EXPECT_DOUBLE_EQ(*total.high, 1.5);
    EXPECT_EQ(total.below, std::nullopt);
    EXPECT_EQ(total.above, 2);
}

TEST(RankingByHand, EqualScoresRankByOptionNumber)
{
    const FacadeDataset d = threeOptions();
    const RankingFigures figures(d, 1);
    struct Case {
        const char* name;
        CriterionWeights weights;
        // Given out of order in the first two cases, so that a ranking which merely kept the order
        // of its input on a tie would fail.
        std::vector<int> options;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        // 2/3 each for options 1 and 2.
        {"TieOfTwo", {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 1}}, {3, 2, 1}, {1, 2, 3}},
        // Every daylight factor is 3: all score 1.
        {"CriterionWithoutSpread", {{CriterionId::DaylightFactor, 1}}, {3, 1, 2}, {1, 2, 3}},
        // A weight of 0 counts for nothing.
        {"ZeroWeight", {{CriterionId::Cost, 0}, {CriterionId::AnnualTotal, 1}}, AllThree, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ranking r = rankOptions(figures, c.weights, c.options);
        EXPECT_EQ(order(r), c.expected);
    }
    // With every figure equal the spread is 0 and scaling would divide 0 by 0; such a criterion
    // gives each option the full 1 instead.
    const Ranking none = rankOptions(figures, {{CriterionId::DaylightFactor, 1}}, AllThree);
    for (const RankedOption& o : none.options)
        EXPECT_EQ(o.score, 1.0);
}

TEST(RankingByHand, BoundsStayTheDatasetsWhenOptionsAreLeftOut)
{
    const FacadeDataset d = threeOptions();
    const Ranking r = rankOptions(RankingFigures(d, 1), {{CriterionId::Cost, 3}, {CriterionId::AnnualTotal, 1}},
                                  std::vector<int>{2, 3});
    // Option 2 keeps its cost of 0.5 on the dataset's scale of 100 to 300. Were the bounds taken
    // from options 2 and 3 alone, option 2 would be best in both criteria and score 1, and option
    // 3 would score 0.
    ASSERT_EQ(r.options.size(), 2u);
    EXPECT_DOUBLE_EQ(r.options[0].score, 0.625);
    EXPECT_DOUBLE_EQ(r.options[1].score, 0.125);
}

TEST(RankingWeights, WhichCanRank)
{
    struct Case {
        const char* name;
        CriterionWeights weights;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"OneAboveZero", {{CriterionId::Cost, 0}, {CriterionId::PeakSolar, 0.5}}, true},
        {"Empty", {}, false},
        {"AllZero", {{CriterionId::Cost, 0}, {CriterionId::AnnualTotal, 0}}, false},
        {"Negative", {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, -1}}, false},
        {"NotANumber", {{CriterionId::Cost, std::nan("")}}, false},
        {"Infinite", {{CriterionId::Cost, INFINITY}}, false},
        {"TotalOverflows", {{CriterionId::Cost, 1e308}, {CriterionId::AnnualTotal, 1e308}}, false},
        {"CostIndexDoesNotRank", {{CriterionId::CostIndex, 1}}, false},
        {"NamedTwice", {{CriterionId::Cost, 1}, {CriterionId::Cost, 2}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(validWeights(c.weights), c.valid) << c.name;
}

// Properties over random datasets of 24 options and random weights.
class RankingProperties : public testing::TestWithParam<unsigned> {
protected:
    // Members are initialised in the order they are declared, and each draw advances this one
    // generator. Moving a member changes the data every seed stands for, and figures, weights and
    // all read members declared before them.
    std::mt19937 random{GetParam()};
    FacadeDataset dataset = test::randomDataset(random, 24);
    int orientation = std::uniform_int_distribution<int>(1, OrientationCount)(random);
    RankingFigures figures{dataset, orientation};
    // Drawing the weights takes up to four distinct entries from this list, so it must hold at
    // least four.
    const std::vector<CriterionId> ids{rankingCriterionIds().begin(), rankingCriterionIds().end()};
    CriterionWeights weights = test::randomWeights(random, ids);
    std::vector<int> all{dataset.optionNumbers().begin(), dataset.optionNumbers().end()};

    // Each option is kept or left out on one random bit, in the order of all. An empty draw
    // becomes the first option alone, because callers read the front of the subset and of its
    // ranking.
    std::vector<int> randomSubset()
    {
        std::vector<int> subset;
        for (int option : all) {
            if (random() % 2)
                subset.push_back(option);
        }
        return subset.empty() ? std::vector<int>{all.front()} : subset;
    }
};

// The options of the longer order that the shorter one holds, in order.
std::vector<int> restricted(const std::vector<int>& longer, const std::vector<int>& shorter)
{
    // The order comes from the longer list and only membership from the shorter: 5, 2, 9
    // restricted to 9, 5 gives 5, 9.
    std::vector<int> kept;
    for (int option : longer) {
        if (std::find(shorter.begin(), shorter.end(), option) != shorter.end())
            kept.push_back(option);
    }
    return kept;
}

TEST_P(RankingProperties, LeavingOptionsOutOrAddingThemNeverSwapsTwoOthers)
{
    // This holds because an option's score depends on the dataset's bounds and the weights, not on
    // which other options are ranked with it.
    const std::vector<int> full = order(rankOptions(figures, weights, all));
    for (int round = 0; round < 5; ++round) {
        const std::vector<int> subset = randomSubset();
        const std::vector<int> partial = order(rankOptions(figures, weights, subset));
        EXPECT_EQ(partial, restricted(full, subset));
    }
}

TEST_P(RankingProperties, ScalingEveryWeightChangesNothing)
{
    // Scores are divided by the total weight, so a common factor cancels; only rounding may
    // differ, hence the tolerance on scores while the order must match exactly.
    const Ranking plain = rankOptions(figures, weights, all);
    for (double factor : {1e-3, 0.5, 7.0, 1e6}) {
        CriterionWeights scaled = weights;
        for (CriterionWeight& w : scaled)
            w.weight *= factor;
        const Ranking r = rankOptions(figures, scaled, all);
        EXPECT_EQ(order(r), order(plain)) << factor;
        for (std::size_t i = 0; i < r.options.size(); ++i)
            EXPECT_NEAR(r.options[i].score, plain.options[i].score, 1e-12);
    }
}

TEST_P(RankingProperties, ScoresAreThoseOfThePlainReading)
{
    const Ranking r = rankOptions(figures, weights, all);
    for (const RankedOption& o : r.options)
        EXPECT_NEAR(o.score, test::plainScore(dataset, orientation, weights, o.option), 1e-12) << o.option;
}

// Whether a is at least as good as b in every weighted criterion, by the
// raw figures, and better in one.
bool dominates(const FacadeDataset& d, int orientation, const CriterionWeights& weights, int a, int b)
{
    bool better = false;
    for (const CriterionWeight& w : weights) {
        const Criterion& c = criterion(w.id);
        const double va = c.valueOf(d, a, orientation);
        const double vb = c.valueOf(d, b, orientation);
        const bool aBetter = c.lowerIsBetter() ? va < vb : va > vb;
        // Equal figures neither rule a out nor count in its favour, so two options equal in every
        // weighted criterion do not dominate each other.
        if (va != vb && !aBetter)
            return false;
        better = better || aBetter;
    }
    return better;
}

TEST_P(RankingProperties, ADominatedOptionNeverRanksAboveItsDominator)
{
    // Two criteria make dominance common enough to test.
    weights.resize(std::min<std::size_t>(weights.size(), 2));
    // Cutting the list keeps its front entry, the one randomWeights raises above 0, so the
    // remaining weights can still rank.
    const Ranking r = rankOptions(figures, weights, all);
    std::map<int, int> rank;
    for (const RankedOption& o : r.options)
        rank[o.option] = o.rank;
    int pairs = 0;
    for (int a : all) {
        for (int b : all) {
            if (a != b && dominates(dataset, orientation, weights, a, b)) {
                ++pairs;
                EXPECT_LT(rank[a], rank[b]) << a << " dominates " << b;
            }
        }
    }
    // Without a single dominated pair the loop above would pass having checked nothing.
    EXPECT_GT(pairs, 0);
}

// Works on its own copy, so the caller's weights stay as they were for the next trial value.
CriterionWeights withWeight(CriterionWeights weights, std::size_t position, double weight)
{
    weights[position].weight = weight;
    return weights;
}

TEST_P(RankingProperties, FirstPlaceHoldsInsideEachIntervalAndChangesPastItsEnds)
{
    const std::vector<int> subset = randomSubset();
    const Ranking r = rankOptions(figures, weights, subset);
    const int winner = r.options.front().option;
    // Every check below compares against this winner, so the test stops if the plain scoring
    // already disagrees at the current weights.
    ASSERT_EQ(winner, test::plainFirst(dataset, orientation, weights, subset));
    std::size_t position = 0;
    // The position only moves forward, which relies on the intervals following the order of the
    // weights; a weight without an interval is stepped over.
    for (const StabilityInterval& s : r.stability) {
        while (weights[position].id != s.criterion)
            ++position;
        SCOPED_TRACE(criterion(s.criterion).key);
        const auto firstAt = [&](double t) {
            return test::plainFirst(dataset, orientation, withWeight(weights, position, t), subset);
        };
        // An interval without an upper end gets a finite one to sample up to, well past the
        // current weight: low 2 and weight 3 give 3 * 4 + 10 = 22. The 10 keeps the range from
        // being empty when both are 0.
        const double high = s.high.value_or(std::max(s.low, s.weight) * 4 + 10);
        // The samples stop short of the ends, where two options tie and rounding or the lower
        // number would decide. From 2 to 22 they are 2.02, 7, 12, 17 and 21.98.
        for (double f : {0.001, 0.25, 0.5, 0.75, 0.999}) {
            const double t = s.low + f * (high - s.low);
            EXPECT_EQ(firstAt(t), winner) << t;
        }
        // A step of one part in ten million beyond an end is enough to break the tie there, yet
        // small enough to land on the option that takes over first. No option below means the
        // interval starts at 0.
        if (s.below)
            EXPECT_EQ(firstAt(s.low * (1 - 1e-7)), *s.below) << s.low;
        else
            EXPECT_EQ(s.low, 0.0);
        if (s.above)
            EXPECT_EQ(firstAt(*s.high * (1 + 1e-7)), *s.above) << *s.high;
        else
            EXPECT_EQ(s.high, std::nullopt);
        // The weight in use must lie within its own interval; it may sit on an end, and a missing
        // upper end counts as infinity.
        EXPECT_LE(s.low, s.weight);
        EXPECT_GE(s.high.value_or(INFINITY), s.weight);
    }
}

// The range leaves out its end, so the seeds are 1 to 40, and a failing case can be run again from
// its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RankingProperties, testing::Range(1u, 41u));

}  // namespace
}  // namespace vitrana
