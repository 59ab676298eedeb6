// What holds of every appraisal, over random datasets and buildings: whole
// life carbon never below A1–A3 + C, a longer life never adds replacements,
// a higher rate never raises the present value of what is paid later, a
// constant path is the constant, and the curves, paybacks and totals agree.
#include "AppraisalFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace vitrana {
namespace {

using testing::AllLifeFigures;
using testing::lifeDataset;
using testing::LifeOption;

// Tests rules that should hold whatever the figures are, by drawing random datasets and buildings
// and appraising them with BuildingAppraiser. Each test that draws seeds its own generator with a
// fixed number and passes it to randomCase, so a failure repeats on the next run and one test's
// draws don't disturb another's. The replacement count is instead tried over a full grid of
// periods and lives.
struct RandomCase {
    FacadeDataset dataset;
    BuildingInputs building;
};

RandomCase randomCase(std::mt19937& random)
{
    std::uniform_real_distribution<double> figure(0.0, 100.0);
    // Lives start at 1 because the dataset reader refuses a service life under a year.
    std::uniform_real_distribution<double> life(1.0, 80.0);
    std::vector<LifeOption> options;
    for (int n = 1; n <= 6; ++n) {
        // Braces evaluate their items from left to right, so the draws keep a fixed order; adding
        // or moving one changes the cases that follow.
        options.push_back({n, figure(random) * 5, figure(random), figure(random), figure(random), figure(random),
                           figure(random), figure(random) / 5, life(random), figure(random) / 20});
    }
    BuildingInputs building;
    std::uniform_int_distribution<int> count(1, MaxElevations);
    std::uniform_real_distribution<double> area(1.0, 500.0);
    // Odd elevations face North (1) and even ones South (5), the two orientations for which
    // LifeOption can give different demands.
    for (int e = count(random); e > 0; --e)
        building.elevations.push_back({"E" + std::to_string(e), e % 2 ? 1 : 5, area(random), area(random)});
    // The offsets keep the divisors away from zero: efficiency runs from 0.5 to 1 and the COP from
    // 1 to about 4.3.
    building.energy =
        EnergyPrices{figure(random) / 300, 0.5 + figure(random) / 200, figure(random) / 300, 1 + figure(random) / 30};
    return {lifeDataset(options, AllLifeFigures), std::move(building)};
}

std::vector<int> singleSystem(const BuildingInputs& b, int option)
{
    return std::vector<int>(b.elevations.size(), option);
}

// The first year from 0 at which a curve is at or below another.
std::optional<int> firstAtOrBelow(const std::vector<double>& system, const std::vector<double>& benchmark)
{
    for (std::size_t t = 0; t < system.size(); ++t) {
        // The relative margin stops rounding from delaying a payback where the curves meet, as
        // when the benchmark is compared with itself and must give year 0.
        if (system[t] <= benchmark[t] + 1e-9 * std::abs(benchmark[t]))
            return static_cast<int>(t);
    }
    return std::nullopt;
}

TEST(AppraisalProperties, WholeLifeCarbonNeverBelowEmbodiedAndEndOfLife)
{
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        const RandomCase c = randomCase(random);
        const BuildingAppraiser appraiser(c.dataset, c.building, AppraisalInputs{});
        for (int option : c.dataset.optionNumbers()) {
            const LifeTotals t = appraiser.appraiseSingle(option).building.totals;
            EXPECT_GE(t.wholeLifeCarbon(), t.a1a3 + t.c);
        }
    }
}

TEST(AppraisalProperties, ALongerServiceLifeNeverAddsReplacements)
{
    for (int period = 1; period <= MaxPeriod; ++period) {
        // With a life of one year the last renewal is a year before the end, hence period - 1.
        int before = replacementsWithin(period, 1.0);
        EXPECT_EQ(before, period - 1);
        // Steps of 0.25 are exact in binary, so the life does not drift on its way to 130, which
        // outlasts the longest period.
        for (double life = 1.25; life <= 130; life += 0.25) {
            const int now = replacementsWithin(period, life);
            ASSERT_LE(now, before) << "period " << period << ", life " << life;
            // Every replacement falls within the period.
            if (now > 0) {
                // The last replacement comes at now × life: over 60 years a life of 25 gives two,
                // at 25 and 50.
                ASSERT_LT(now * life, period + 1e-9);
            }
            before = now;
        }
        EXPECT_EQ(before, 0);
    }
}

TEST(AppraisalProperties, AHigherRateNeverRaisesWhatIsPaidLater)
{
    std::mt19937 random(12);
    for (int round = 0; round < 30; ++round) {
        const RandomCase c = randomCase(random);
        // Infinity lets the first rate pass; after that each rate is compared with the one before,
        // so the list must stay in rising order.
        double before = std::numeric_limits<double>::infinity();
        for (double rate : {-0.02, 0.0, 0.01, 0.035, 0.07, 0.2}) {
            AppraisalInputs inputs;
            inputs.discount = Discount::fixedRate(rate);
            const BuildingAppraiser appraiser(c.dataset, c.building, inputs);
            const LifeTotals t = appraiser.appraiseSingle(2).building.totals;
            // The initial cost is left out because it is paid at the outset, where the rate has no
            // effect.
            const double later = t.replacements + t.operation;
            EXPECT_LE(later, before * (1 + 1e-12)) << "rate " << rate;
            before = later;
        }
    }
}

TEST(AppraisalProperties, AConstantPathIsTheConstant)
{
    std::mt19937 random(13);
    const RandomCase c = randomCase(random);
    AppraisalInputs constant;
    constant.heatCarbon = CarbonFactor::fixed(0.18);
    AppraisalInputs path = constant;
    path.heatCarbon.path = {{5, 0.18}, {20, 0.18}, {90, 0.18}};
    // Year 3 comes before the first point at 5, so the factor ahead of the path is tested as well
    // as those between points.
    path.startYear = 3;
    const BuildingAppraiser a(c.dataset, c.building, constant);
    const BuildingAppraiser b(c.dataset, c.building, path);
    for (int option : c.dataset.optionNumbers()) {
        EXPECT_NEAR(a.appraiseSingle(option).building.totals.b6, b.appraiseSingle(option).building.totals.b6,
                    1e-9 * a.appraiseSingle(option).building.totals.b6);
    }
}

TEST(AppraisalProperties, CurvesPaybacksAndTotalsAgree)
{
    std::mt19937 random(14);
    for (int round = 0; round < 40; ++round) {
        const RandomCase c = randomCase(random);
        AppraisalInputs inputs;
        // Periods run from 20 to 98 years while the escalation cycles through 0 to 0.03, so round
        // 5 has 30 years at 0.01.
        inputs.period = 20 + round * 2;
        inputs.escalation = 0.01 * (round % 4);
        const BuildingAppraiser appraiser(c.dataset, c.building, inputs);
        const CumulativeCurves benchmark = appraiser.benchmarkCurves();
        for (int option : c.dataset.optionNumbers()) {
            const SystemAppraisal s = appraiser.appraiseSingle(option);
            const CumulativeCurves curves = appraiser.curves(singleSystem(c.building, option));
            const LifeTotals& t = s.building.totals;
            EXPECT_NEAR(curves.carbon.back(), t.wholeLifeCarbon(), 1e-9 * t.wholeLifeCarbon());
            EXPECT_NEAR(curves.cost.back(), t.lifeCycleCost(), 1e-9 * t.lifeCycleCost());
            // Both sides are optional, so a system that never pays back within the period must be
            // reported as such by both.
            EXPECT_EQ(s.building.paybacks.carbon, firstAtOrBelow(curves.carbon, benchmark.carbon)) << option;
            EXPECT_EQ(s.building.paybacks.discounted, firstAtOrBelow(curves.cost, benchmark.cost)) << option;
        }
    }
}

}  // namespace
}  // namespace vitrana
