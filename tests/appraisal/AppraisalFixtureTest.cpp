// Appraisals worked out by hand: a two-elevation building over 60 years
// with a service life of 25, the Green Book's rates either side of year 30,
// escalation, and carbon factor paths with and without a start year.
#include "AppraisalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vitrana {
namespace {

using testing::AllLifeFigures;
using testing::Benchmark;
using testing::Better;
using testing::lifeDataset;
using testing::LifeOption;
using testing::plainInputs;
using testing::twoElevations;

TEST(AppraisalFixture, TwoElevationsOverSixtyYearsWithAServiceLifeOf25)
{
    const FacadeDataset d = lifeDataset({Benchmark, Better}, AllLifeFigures);
    const BuildingAppraiser appraiser(d, twoElevations(), plainInputs());
    const SystemAppraisal s = appraiser.appraiseSingle(2);
    const LifeTotals& t = s.building.totals;
    // 150 m² of façade: A1–A3 100 × 150 = 15000; replacements ⌈60/25⌉ − 1 = 2
    // (years 25 and 50): B4 2 × (100 + 10) × 150 = 33000; C 10 × 150 = 1500.
    EXPECT_DOUBLE_EQ(t.a1a3, 15000);
    EXPECT_DOUBLE_EQ(t.b4, 33000);
    EXPECT_DOUBLE_EQ(t.c, 1500);
    // Heat delivered: 30 × 200 / 0.5 + 10 × 100 / 0.5 = 14000 kWh a year;
    // cooling 5 × 200 / 2 + 20 × 100 / 2 = 1500. B6 = 60 × (14000 × 0.2 +
    // 1500 × 0.1) = 177000; WLC 226500, over 300 m² of floor 755.
    EXPECT_NEAR(t.b6, 177000, 1e-6);
    EXPECT_NEAR(t.wholeLifeCarbon(), 226500, 1e-6);
    EXPECT_NEAR(t.wholeLifeCarbonPerFloorArea(), 755, 1e-9);
    // Capital 350 × 150 = 52500, twice again at 25 and 50; running 14000 ×
    // 0.1 + 1500 × 0.2 = 1700 and maintenance 300 a year for 60 years:
    // LCC 52500 + 105000 + 102000 + 18000 = 277500.
    EXPECT_DOUBLE_EQ(t.capital, 52500);
    EXPECT_DOUBLE_EQ(t.replacements, 105000);
    EXPECT_NEAR(t.lifeCycleCost(), 277500, 1e-6);
    // The benchmark: A1–A3 9000, one replacement at 40 (B4 9750), C 750,
    // B6 60 × (24000 × 0.2 + 2500 × 0.1) = 303000: WLC 322500; LCC 45000 +
    // 45000 + 60 × 2900 + 60 × 150 = 273000.
    EXPECT_NEAR(s.building.deltaWholeLifeCarbon, 226500 - 322500, 1e-6);
    EXPECT_NEAR(s.building.deltaLifeCycleCost, 277500 - 273000, 1e-6);
    // Carbon: 6000 more at the start, 2100 a year less: below at year 3
    // (6000 − 6300). Cost: 7500 more, 1050 a year less: 150 above at year 7,
    // 900 below at year 8.
    EXPECT_EQ(s.building.paybacks.carbon, 3);
    EXPECT_EQ(s.building.paybacks.discounted, 8);
}

TEST(AppraisalFixture, EachElevationAgainstTheBenchmarkThere)
{
    const FacadeDataset d = lifeDataset({Benchmark, Better}, AllLifeFigures);
    const BuildingAppraiser appraiser(d, twoElevations(), plainInputs());
    const SystemAppraisal s = appraiser.appraiseSingle(2);
    ASSERT_EQ(s.elevations.size(), 2u);
    const LifeAppraisal& north = s.elevations[0];
    const LifeAppraisal& south = s.elevations[1];
    // North: A1–A3 10000, B4 2 × 110 × 100 = 22000, C 1000, B6 60 × (12000
    // × 0.2 + 500 × 0.1) = 147000; per 200 m² of floor 900.
    EXPECT_NEAR(north.totals.wholeLifeCarbon(), 180000, 1e-6);
    EXPECT_NEAR(north.totals.wholeLifeCarbonPerFloorArea(), 900, 1e-9);
    // Cost 35000 against 30000, saving 800 a year (1300 + 200 against 2200
    // + 100): 200 above at 6, below at 7. Carbon 4000 more, 1650 a year
    // less: below at 3.
    EXPECT_EQ(north.paybacks.discounted, 7);
    EXPECT_EQ(north.paybacks.carbon, 3);
    // South: 17500 against 15000, saving 250 a year (400 + 100 against 700
    // + 50): exactly level at year 10, which counts. Carbon 2000 more, 450
    // a year less: below at 5.
    EXPECT_EQ(south.paybacks.discounted, 10);
    EXPECT_EQ(south.paybacks.carbon, 5);
    // The elevations add up to the building.
    EXPECT_NEAR(north.totals.lifeCycleCost() + south.totals.lifeCycleCost(), s.building.totals.lifeCycleCost(), 1e-6);
    EXPECT_NEAR(north.deltaWholeLifeCarbon + south.deltaWholeLifeCarbon, s.building.deltaWholeLifeCarbon, 1e-6);
}

TEST(AppraisalFixture, TheBenchmarkPaysBackAtOnceAndACostlierSystemNever)
{
    // Option 3 costs more and saves nothing: never. The benchmark against
    // itself starts level: 0 for both, and no difference.
    LifeOption worse = Benchmark;
    worse.number = 3;
    worse.cost = 400;
    worse.embodied = 70;
    const FacadeDataset d = lifeDataset({Benchmark, worse}, AllLifeFigures);
    const BuildingAppraiser appraiser(d, twoElevations(), plainInputs());
    const SystemAppraisal same = appraiser.appraiseSingle(1);
    EXPECT_EQ(same.building.paybacks.discounted, 0);
    EXPECT_EQ(same.building.paybacks.carbon, 0);
    EXPECT_EQ(same.building.deltaLifeCycleCost, 0);
    const SystemAppraisal never = appraiser.appraiseSingle(3);
    EXPECT_FALSE(never.building.paybacks.discounted.has_value());
    EXPECT_FALSE(never.building.paybacks.carbon.has_value());
}

TEST(AppraisalFixture, TheCurvesEndAtTheTotalsAndStepAtTheReplacements)
{
    const FacadeDataset d = lifeDataset({Benchmark, Better}, AllLifeFigures);
    const BuildingAppraiser appraiser(d, twoElevations(), plainInputs());
    const std::vector<int> options = {2, 2};
    const CumulativeCurves curves = appraiser.curves(options);
    ASSERT_EQ(curves.carbon.size(), 61u);
    EXPECT_DOUBLE_EQ(curves.carbon[0], 15000);
    EXPECT_DOUBLE_EQ(curves.cost[0], 52500);
    // Year 24: 15000 + 24 × 2950; year 25 adds 2950 and a replacement of
    // 110 × 150 = 16500.
    EXPECT_NEAR(curves.carbon[24], 15000 + 24 * 2950, 1e-6);
    EXPECT_NEAR(curves.carbon[25] - curves.carbon[24], 2950 + 16500, 1e-6);
    // Cost: 2000 a year, and 52500 again at 25.
    EXPECT_NEAR(curves.cost[25] - curves.cost[24], 2000 + 52500, 1e-6);
    const SystemAppraisal s = appraiser.appraiseSingle(2);
    EXPECT_NEAR(curves.carbon.back(), s.building.totals.wholeLifeCarbon(), 1e-6);
    EXPECT_NEAR(curves.cost.back(), s.building.totals.lifeCycleCost(), 1e-6);
}

// One elevation of 1 m² of façade and floor, an option of £100/m² and no
// energy prices: the cost is the capital and its discounted replacements.
double replacementValue(double serviceLife, int period)
{
    LifeOption o{1, 100, 0, 0, 0, 0, 0, 0, serviceLife, 0};
    const FacadeDataset d = lifeDataset({o}, AllLifeFigures);
    AppraisalInputs inputs;
    inputs.period = period;
    const BuildingAppraiser appraiser(d, {{{"North", 1, 1, 1}}, CriterionId::Cost, std::nullopt}, inputs);
    return appraiser.appraiseSingle(1).building.totals.replacements;
}

TEST(AppraisalFixture, GreenBookRatesEitherSideOfYear30)
{
    AppraisalInputs inputs;
    inputs.period = 80;
    const AppraisalYears years(inputs);
    // D(30) = 1.035^−30 = 0.3562784; D(31) = D(30) / 1.03 = 0.3459014;
    // D(75) = D(30) × 1.03^−45 = 0.0942138; D(76) = D(75) / 1.025 = 0.0919159.
    EXPECT_NEAR(years.discount(30), 0.35627841060230236, 1e-15);
    EXPECT_NEAR(years.discount(31), 0.3459013695167984, 1e-15);
    EXPECT_NEAR(years.discount(75), 0.09421377257669152, 1e-15);
    EXPECT_NEAR(years.discount(76), 0.0919158756845771, 1e-15);
    // Replacements of £100 at 30 (a life of 30 in 60 years), at 31, and at
    // 15.5, 31 and 46.5, between whole years as the year's rate compounds:
    // 100 × (1.035^−15.5 + D(31) + D(30) × 1.03^−16.5) = 115.13766.
    EXPECT_NEAR(replacementValue(30, 60), 35.62784106023024, 1e-9);
    EXPECT_NEAR(replacementValue(31, 60), 34.590136951679845, 1e-9);
    EXPECT_NEAR(replacementValue(15.5, 60), 115.13765583758433, 1e-9);
    // Σ D(t) over 31 years: 18.3920454 for the first 30, + D(31).
    inputs.period = 31;
    EXPECT_NEAR(AppraisalYears(inputs).discountsTo(31), 18.73794678087963, 1e-12);
}

TEST(AppraisalFixture, EscalationRaisesEachYearsRunningCost)
{
    // £100 in year 1 at 5 % with prices rising 2 % a year: 100 / 1.05 + 102
    // / 1.05² + 104.04 / 1.05³ = 277.62877.
    AppraisalInputs inputs;
    inputs.period = 3;
    inputs.discount = Discount::fixedRate(0.05);
    inputs.escalation = 0.02;
    EXPECT_NEAR(100 * AppraisalYears(inputs).escalatedTo(3), 277.62876579203106, 1e-9);
}

TEST(AppraisalFixture, AFactorPathLinearBetweenPointsAndFlatOutside)
{
    AppraisalInputs inputs;
    inputs.period = 20;
    // 0.2 in year 1 falling to 0.1 in year 11, then flat: years 1..11 add
    // 11 × 0.15 = 1.65, years 12..20 9 × 0.1 = 0.9.
    inputs.heatCarbon.path = {{1, 0.2}, {11, 0.1}};
    EXPECT_NEAR(AppraisalYears(inputs).heatFactor(6), 0.15, 1e-12);
    EXPECT_NEAR(AppraisalYears(inputs).heatFactorsTo(20), 2.55, 1e-12);
    // The same path in calendar years from a start in 2030 gives the same.
    inputs.heatCarbon.path = {{2030, 0.2}, {2040, 0.1}};
    inputs.startYear = 2030;
    EXPECT_NEAR(AppraisalYears(inputs).heatFactorsTo(20), 2.55, 1e-12);
    // Starting in 2025: 2025..2030 flat at 0.2 (1.2), 2031..2040 0.19 down
    // to 0.10 (1.45), 2041..2044 0.1 (0.4).
    inputs.startYear = 2025;
    EXPECT_NEAR(AppraisalYears(inputs).heatFactorsTo(20), 3.05, 1e-12);
    // The cooling factor keeps its constant.
    EXPECT_NEAR(AppraisalYears(inputs).coolFactorsTo(20), 20 * DefaultCoolCarbon, 1e-12);
}

TEST(AppraisalFixture, WhatTheDatasetLeavesOutIsTakenAsZeroAndListed)
{
    // Only the service life is stated: no embodied or end-of-life carbon,
    // no maintenance, and without energy prices no running cost and the
    // demand delivered as it is.
    const FacadeDataset d = lifeDataset({Benchmark, Better}, {LifeFigure::ServiceLife});
    const BuildingAppraiser appraiser(d, {{{"North", 1, 100, 200}}, CriterionId::Cost, std::nullopt}, plainInputs());
    EXPECT_EQ(appraiser.notStated(),
              (std::vector<std::string>{"embodied_carbon", "end_of_life_carbon", "maintenance_cost", "energy"}));
    const LifeTotals t = appraiser.appraiseSingle(2).building.totals;
    EXPECT_EQ(t.a1a3 + t.b4 + t.c, 0);
    // 60 × (30 × 200 × 0.2 + 5 × 200 × 0.1) = 78000; cost the capital and
    // its two replacements.
    EXPECT_NEAR(t.b6, 78000, 1e-6);
    EXPECT_NEAR(t.lifeCycleCost(), 3 * 350 * 100, 1e-6);
    // Without the service life either, the default of 30 gives one.
    const FacadeDataset bare = lifeDataset({Benchmark, Better}, {});
    const BuildingAppraiser defaults(bare, {{{"North", 1, 100, 200}}, CriterionId::Cost, std::nullopt}, plainInputs());
    EXPECT_NEAR(defaults.appraiseSingle(2).building.totals.replacements, 350 * 100, 1e-6);
}

}  // namespace
}  // namespace vitrana
