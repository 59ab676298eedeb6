// "Can it win?": a four-option fixture with a front point no weighting
// makes first, worked out by hand, and random fixtures checked against a
// search of weights on a fine grid.
#include "RankingFixtures.h"

#include "core/selection/NumberText.h"
#include "core/selection/WinningWeights.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

namespace vitrana {
namespace {

using test::datasetOf;
using test::rankedRecord;

// Normalised (cost, annual total): 1 (1, 0.2), 2 (1/3, 1), 3 (8/15, 0.44),
// 4 (0, 0). Option 3 is on the front but under the line from 1 to 2, so no
// weighting makes it first; every other option beats 4.
FacadeDataset fourOptions()
{
    return datasetOf({rankedRecord(1, 100, 10, 40), rankedRecord(2, 200, 10, 20), rankedRecord(3, 170, 10, 34),
                      rankedRecord(4, 250, 10, 45)});
}

const CriterionWeights EvenWeights = {{CriterionId::Cost, 1}, {CriterionId::AnnualTotal, 1}};
const std::vector<int> AllFour = {1, 2, 3, 4};

double totalOf(const CriterionWeights& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.0,
                           [](double sum, const CriterionWeight& w) { return sum + w.weight; });
}

double distance(const CriterionWeights& a, const CriterionWeights& b)
{
    double d = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d += std::abs(a[i].weight - b[i].weight);
    return d;
}

TEST(WinningByHand, EachOptionOfTheFixture)
{
    const FacadeDataset d = fourOptions();
    const RankingFigures figures(d, 1);
    struct Case {
        int option;
        bool canWin;
        // The nearest weights when it can win.
        double cost;
        double annualTotal;
        std::vector<int> alwaysBeatenBy;
    };
    // Option 1 leads 2 once cost·2/3 > total·0.8, cost > 2·1.2/2.2 =
    // 1.0909…; written to one decimal that is 1.1 and 0.9, under which 1
    // scores 1.1 + 0.18 = 1.28 against 2's 0.3667 + 0.9 = 1.2667.
    const std::vector<Case> cases = {
        {1, true, 1.1, 0.9, {}}, {2, true, 1, 1, {}}, {3, false, 0, 0, {}}, {4, false, 0, 0, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const WinningChance chance = winningChance(figures, EvenWeights, AllFour, c.option);
        EXPECT_EQ(chance.canWin, c.canWin);
        EXPECT_EQ(chance.alwaysBeatenBy, c.alwaysBeatenBy);
        if (!c.canWin) {
            EXPECT_TRUE(chance.nearestWeights.empty());
            continue;
        }
        ASSERT_EQ(chance.nearestWeights.size(), 2u);
        EXPECT_EQ(chance.nearestWeights[0].id, CriterionId::Cost);
        EXPECT_EQ(chance.nearestWeights[1].id, CriterionId::AnnualTotal);
        EXPECT_EQ(chance.nearestWeights[0].weight, c.cost);
        EXPECT_EQ(chance.nearestWeights[1].weight, c.annualTotal);
    }
}

// The weights as their shortest text reads back, and the option first
// under them in a ranking of the set.
int firstFromText(const RankingFigures& figures, const CriterionWeights& weights, std::span<const int> options)
{
    CriterionWeights read = weights;
    for (CriterionWeight& w : read)
        w.weight = std::stod(shortestNumberText(w.weight));
    return rankOptions(figures, read, options).options.front().option;
}

TEST(WinningByHand, OnlyTheGivenCriteriaTakePartAndTiesGoToTheLowerNumber)
{
    // Options 1 and 2 alike in cost: by cost alone 1 always wins the tie.
    const FacadeDataset d =
        datasetOf({rankedRecord(1, 100, 10, 40), rankedRecord(2, 100, 10, 20), rankedRecord(3, 300, 10, 10)});
    const RankingFigures figures(d, 1);
    const std::vector<int> all = {1, 2, 3};
    const WinningChance byCost = winningChance(figures, {{CriterionId::Cost, 1}}, all, 2);
    EXPECT_FALSE(byCost.canWin);
    EXPECT_EQ(byCost.alwaysBeatenBy, std::vector<int>{1});
    // With the annual total at weight 0 taking part, 2 can win, but not
    // with the weights given: they tie it with 1, which the tie puts first.
    const CriterionWeights given = {{CriterionId::Cost, 1}, {CriterionId::AnnualTotal, 0}};
    const WinningChance both = winningChance(figures, given, all, 2);
    EXPECT_TRUE(both.canWin);
    EXPECT_TRUE(both.alwaysBeatenBy.empty());
    EXPECT_NE(both.nearestWeights, given);
    EXPECT_EQ(firstFromText(figures, both.nearestWeights, all), 2);
}

TEST(WinningByHand, ATieWithAHigherNumberIsAWin)
{
    // Normalised (cost, annual total): 1 (1, 0), 2 (1, 1), 3 (0, 0.5). Option
    // 1 leads no one anywhere, but ties 2 under cost alone and so comes
    // first there: the nearest weights to 1 and 1 are cost 2, total 0.
    const FacadeDataset d =
        datasetOf({rankedRecord(1, 100, 10, 40), rankedRecord(2, 100, 10, 20), rankedRecord(3, 300, 10, 30)});
    const RankingFigures figures(d, 1);
    const std::vector<int> all = {1, 2, 3};
    const WinningChance chance = winningChance(figures, EvenWeights, all, 1);
    EXPECT_TRUE(chance.canWin);
    EXPECT_TRUE(chance.alwaysBeatenBy.empty());
    const CriterionWeights costOnly = {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 0}};
    EXPECT_EQ(chance.nearestWeights, costOnly);
    // Option 2 is numbered higher and better in one only: 1 does not
    // always lose to it. Option 3 loses to 2 under every weighting.
    EXPECT_EQ(winningChance(figures, EvenWeights, all, 3).alwaysBeatenBy, std::vector<int>{2});
}

// The normalised figures of each option on each weighted criterion, read
// from the plain scoring of one criterion at a time.
std::vector<std::vector<double>> plainFigures(const FacadeDataset& d, int orientation, const CriterionWeights& weights,
                                              const std::vector<int>& options)
{
    std::vector<std::vector<double>> rows;
    for (int option : options) {
        std::vector<double> row;
        for (const CriterionWeight& w : weights)
            row.push_back(test::plainScore(d, orientation, {{w.id, 1.0}}, option));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every weighting of two or three criteria on a grid of the total's
// hundredths (two hundredths for three criteria).
std::vector<CriterionWeights> weightGrid(const CriterionWeights& current)
{
    const double total = totalOf(current);
    std::vector<CriterionWeights> grid;
    const int steps = current.size() == 2 ? 400 : 100;
    for (int a = 0; a <= steps; ++a) {
        for (int b = 0; a + b <= steps; ++b) {
            if (current.size() == 2 && b != steps - a)
                continue;
            CriterionWeights w = current;
            w[0].weight = total * a / steps;
            w[1].weight = total * b / steps;
            if (current.size() == 3)
                w[2].weight = total * (steps - a - b) / steps;
            grid.push_back(std::move(w));
        }
    }
    return grid;
}

// Whether the option at `index` comes first under the weights, ties to the
// lower number.
bool firstUnder(const std::vector<std::vector<double>>& g, const std::vector<int>& options,
                const CriterionWeights& weights, std::size_t index)
{
    const auto score = [&](std::size_t i) {
        double s = 0.0;
        for (std::size_t k = 0; k < weights.size(); ++k)
            s += weights[k].weight * g[i][k];
        return s;
    };
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i != index && (score(i) > score(index) || (score(i) == score(index) && options[i] < options[index])))
            return false;
    }
    return true;
}

// 10^-d for the most decimals d of the weights' shortest texts, written
// without an exponent.
double roundingStep(const CriterionWeights& weights)
{
    std::size_t decimals = 0;
    for (const CriterionWeight& w : weights) {
        char buffer[400];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, w.weight, std::chars_format::fixed);
        const std::string text(buffer, written.ptr);
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            decimals = std::max(decimals, text.size() - point - 1);
    }
    return std::pow(10.0, -double(decimals));
}

// Checks every option's answer against the grid: an option first anywhere
// on the grid can win, and no nearer than the nearest such point; weights
// the programme gives make it first, by the plain scores too.
void checkAgainstGrid(const FacadeDataset& d, int orientation, const CriterionWeights& current,
                      const std::vector<int>& options)
{
    const RankingFigures figures(d, orientation);
    const std::vector<std::vector<double>> g = plainFigures(d, orientation, current, options);
    const std::vector<CriterionWeights> grid = weightGrid(current);
    for (std::size_t i = 0; i < options.size(); ++i) {
        SCOPED_TRACE("option " + std::to_string(options[i]));
        double nearestOnGrid = INFINITY;
        for (const CriterionWeights& w : grid) {
            if (firstUnder(g, options, w, i))
                nearestOnGrid = std::min(nearestOnGrid, distance(w, current));
        }
        const WinningChance chance = winningChance(figures, current, options, options[i]);
        if (std::isfinite(nearestOnGrid)) {
            EXPECT_TRUE(chance.canWin);
        }
        if (!chance.canWin)
            continue;
        EXPECT_TRUE(chance.alwaysBeatenBy.empty());
        // The weights are rounded to a step of their text's last decimal,
        // each by at most half of it.
        const double rounding = double(current.size()) * roundingStep(chance.nearestWeights) / 2;
        EXPECT_NEAR(totalOf(chance.nearestWeights), totalOf(current), rounding + 1e-9);
        for (const CriterionWeight& w : chance.nearestWeights)
            EXPECT_GE(w.weight, 0.0);
        EXPECT_TRUE(firstUnder(g, options, chance.nearestWeights, i));
        EXPECT_EQ(test::plainFirst(d, orientation, chance.nearestWeights, options), options[i]);
        EXPECT_EQ(firstFromText(figures, chance.nearestWeights, options), options[i]);
        EXPECT_LE(distance(chance.nearestWeights, current), nearestOnGrid + 1e-4 * totalOf(current) + rounding);
    }
}

TEST(WinningAgainstGrid, TheHandFixture) { checkAgainstGrid(fourOptions(), 1, EvenWeights, AllFour); }

class WinningAgainstGridRandom : public testing::TestWithParam<unsigned> {};

TEST_P(WinningAgainstGridRandom, EveryOption)
{
    std::mt19937 random(GetParam());
    const FacadeDataset d = test::randomDataset(random, 7);
    const int orientation = std::uniform_int_distribution<int>(1, OrientationCount)(random);
    const std::vector<CriterionId> ids(rankingCriterionIds().begin(), rankingCriterionIds().end());
    CriterionWeights weights = test::randomWeights(random, ids);
    while (weights.size() < 2)
        weights = test::randomWeights(random, ids);
    weights.resize(std::min<std::size_t>(weights.size(), 3));
    std::vector<int> options(d.optionNumbers().begin(), d.optionNumbers().end());
    checkAgainstGrid(d, orientation, weights, options);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WinningAgainstGridRandom, testing::Range(100u, 130u));

TEST(WinningAlwaysBeaten, ListsExactlyTheOptionsBetterEverywhereOrLevelAndNumberedLower)
{
    std::mt19937 random(7);
    const FacadeDataset d = test::randomDataset(random, 30);
    const RankingFigures figures(d, 3);
    const CriterionWeights weights = {{CriterionId::Cost, 1}, {CriterionId::PeakSolar, 2}};
    std::vector<int> options(d.optionNumbers().begin(), d.optionNumbers().end());
    int listed = 0;
    for (int option : options) {
        const WinningChance chance = winningChance(figures, weights, options, option);
        std::vector<int> expected;
        for (int other : options) {
            // A level figure goes to the lower number.
            bool beats = other != option;
            for (const CriterionWeight& w : weights) {
                const Criterion& c = criterion(w.id);
                const double mine = c.valueOf(d, option, 3);
                const double theirs = c.valueOf(d, other, 3);
                beats = beats && (theirs == mine ? other < option : c.lowerIsBetter() == (theirs < mine));
            }
            if (beats)
                expected.push_back(other);
        }
        EXPECT_EQ(chance.alwaysBeatenBy, expected) << option;
        EXPECT_TRUE(expected.empty() || !chance.canWin);
        listed += static_cast<int>(expected.size());
    }
    EXPECT_GT(listed, 0);
}

}  // namespace
}  // namespace vitrana
