// A building's totals: a fixture of two options on three elevations worked
// out by hand, random buildings against plain loops written here, and a
// building of one elevation against the filter of one orientation.
#include "core/selection/BuildingAssessment.h"

#include "core/selection/OptionFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vitrana {
namespace {

// Figures by orientation: North, South and West as given, the rest zero.
OrientationRow nsw(double north, double south, double west)
{
    // The braces set the whole row to zero first. Entries 0, 4 and 6 belong to orientations 1, 5
    // and 7, the ones threeElevations uses.
    OrientationRow row{};
    row[0] = north;
    row[4] = south;
    row[6] = west;
    return row;
}

// Peak heating follows from the number, so option 3 has 63, 43 and 53 and option 7 has 67, 47 and
// 57. The solar peaks are the same for both options, and the cost index is a flat 100 whatever the
// cost.
OptionRecord fixtureOption(int number, double cost, double daylight, OrientationRow heating, OrientationRow cooling,
                           OrientationRow peakCooling)
{
    OptionRecord r;
    r.number = number;
    r.name = "Option of " + std::to_string(number);
    r.daylightFactor = daylight;
    r.cost = cost;
    r.costIndex = 100;
    r.annualHeating = heating;
    r.annualCooling = cooling;
    r.peakHeating = nsw(60 + number, 40 + number, 50 + number);
    r.peakCooling = peakCooling;
    r.peakSolar = nsw(20, 80, 60);
    return r;
}

// Options 3 (the benchmark) and 7: 7 costs more and uses less but for its
// cooling facing South.
FacadeDataset twoOptions()
{
    return FacadeDataset::fromRecords({fixtureOption(3, 400, 2.0, nsw(30, 10, 20), nsw(5, 25, 15), nsw(30, 90, 70)),
                                       fixtureOption(7, 600, 4.0, nsw(20, 8, 12), nsw(4, 30, 10), nsw(25, 60, 85))},
                                      {"Double"}, 3);
}

// North 100 m² of façade serving 200 m² of floor, South 50 and 100, West 20
// and 100; heat at 0.09 £/kWh through a 0.9 efficient boiler (0.1 £/kWh of
// demand), cooling at 0.15 £/kWh with a coefficient of performance of 3
// (0.05 £/kWh).
BuildingInputs threeElevations(CriterionId by)
{
    // Each elevation gives its name, orientation, façade area and floor area. The areas differ so
    // that weighting by the wrong one changes the totals: 170 m² of façade against 400 m² of
    // floor.
    return {
        {{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}, {"Side", 7, 20, 100}}, by, EnergyPrices{0.09, 0.9, 0.15, 3}};
}

// Sums and plain ratios are compared to within a few units in the last place. The running cost
// goes through the boiler's efficiency and the coefficient of performance, whose rounding needs
// the wider tolerance.
void expectTotals(const BuildingTotals& actual, const BuildingTotals& expected)
{
    EXPECT_DOUBLE_EQ(actual.cost, expected.cost);
    EXPECT_DOUBLE_EQ(actual.annualHeating, expected.annualHeating);
    EXPECT_DOUBLE_EQ(actual.annualCooling, expected.annualCooling);
    EXPECT_DOUBLE_EQ(actual.annualTotal, expected.annualTotal);
    EXPECT_DOUBLE_EQ(actual.annualTotalPerFloorArea, expected.annualTotalPerFloorArea);
    EXPECT_DOUBLE_EQ(actual.daylightFactor, expected.daylightFactor);
    // Both must have a running cost or both lack one; the check is fatal so that the optional is
    // not read when only one side is filled.
    ASSERT_EQ(actual.runningCost.has_value(), expected.runningCost.has_value());
    if (expected.runningCost) {
        EXPECT_NEAR(*actual.runningCost, *expected.runningCost, 1e-9);
    }
}

// Keeps the order of the systems, which is part of what the tests check.
std::vector<int> optionsOf(const std::vector<SingleSystem>& systems)
{
    std::vector<int> options;
    for (const SingleSystem& s : systems)
        options.push_back(s.option);
    return options;
}

// Worked by hand: option 3 costs 400 × 170 m² = £68,000 and uses
// 30×200 + 10×100 + 20×100 = 9,000 kWh of heating and 5×200 + 25×100 +
// 15×100 = 5,000 of cooling over 400 m² of floor; option 7 costs £102,000,
// uses 6,000 and 4,800.
const BuildingTotals Option3 = {68000, 9000, 5000, 14000, 35, 2.0, 1150, {}};
// Heating 20×200 + 8×100 + 12×100, cooling 4×200 + 30×100 + 10×100; 10,800 / 400 = 27 kWh/m². The
// running cost is 6,000 × 0.1 + 4,800 × 0.05 = 840. The last field stays empty, and expectTotals
// does not compare it.
const BuildingTotals Option7 = {102000, 6000, 4800, 10800, 27, 4.0, 840, {}};

// Option 3 is cheaper (£68,000 against £102,000), but option 7 uses less energy (10,800 against
// 14,000 kWh) and has more daylight. Two of the three criteria therefore turn the order round, the
// last because higher daylight is better.
TEST(BuildingFixture, SingleSystemsAddUpByAreaBestFirst)
{
    const FacadeDataset d = twoOptions();
    const BuildingAssessment byCost = assessBuilding(d, {}, threeElevations(CriterionId::Cost));
    ASSERT_EQ(optionsOf(byCost.singleSystems), (std::vector<int>{3, 7}));
    expectTotals(byCost.singleSystems[0].totals, Option3);
    expectTotals(byCost.singleSystems[1].totals, Option7);
    EXPECT_EQ(optionsOf(assessBuilding(d, {}, threeElevations(CriterionId::AnnualTotal)).singleSystems),
              (std::vector<int>{7, 3}));
    EXPECT_EQ(optionsOf(assessBuilding(d, {}, threeElevations(CriterionId::DaylightFactor)).singleSystems),
              (std::vector<int>{7, 3}));
}

TEST(BuildingFixture, PaybackAgainstTheBenchmark)
{
    const BuildingAssessment a = assessBuilding(twoOptions(), {}, threeElevations(CriterionId::Cost));
    // The benchmark itself costs no more than the benchmark.
    EXPECT_EQ(a.singleSystems[0].paybackYears, 0.0);
    // £34,000 more, £310 a year less.
    ASSERT_TRUE(a.singleSystems[1].paybackYears);
    // The running costs are £1,150 and £840 a year, so the extra £34,000 comes back in about 109.7
    // years.
    EXPECT_NEAR(*a.singleSystems[1].paybackYears, 34000.0 / 310.0, 1e-9);
}

TEST(BuildingFixture, PerElevationMixesAndSaysWhatItChanges)
{
    const BuildingAssessment a = assessBuilding(twoOptions(), {}, threeElevations(CriterionId::AnnualTotal));
    // South: option 3 uses 35 kWh/m², option 7 38.
    EXPECT_EQ(a.perElevation.choices, (std::vector<std::optional<int>>{7, 3, 7}));
    // £600×100 + 400×50 + 600×20; 20×200 + 10×100 + 12×100; 4×200 + 25×100 +
    // 10×100; daylight (4×200 + 2×100 + 4×100) / 400.
    const BuildingTotals mixed = {92000, 6200, 4300, 10500, 26.25, 3.5, 835, {}};
    ASSERT_TRUE(a.perElevation.totals);
    expectTotals(*a.perElevation.totals, mixed);
    ASSERT_TRUE(a.perElevation.differenceToBestSingle);
    // The difference is the mix minus the best single system, here option 7, so a negative figure
    // means the mix has less of it. It saves £10,000 and 300 kWh, although its heating rises by
    // 200 kWh.
    expectTotals(*a.perElevation.differenceToBestSingle, {-10000, 200, -500, -300, -0.75, -0.5, -5, {}});
}

// A single system must pass on every elevation, while the choice per elevation only has to pass on
// its own. A limit that leaves no single system can therefore still leave a complete mix.
TEST(BuildingFixture, ThresholdsApplyAtEachElevationsOrientation)
{
    const FacadeDataset d = twoOptions();
    FilterCriteria cooling80;
    cooling80.threshold(CriterionId::PeakCooling) = 80;
    // Option 3 fails facing South (90), option 7 facing West (85).
    const BuildingAssessment a = assessBuilding(d, cooling80, threeElevations(CriterionId::Cost));
    EXPECT_TRUE(a.singleSystems.empty());
    // Facing North both options pass and the cheaper one is taken; South leaves only option 7 (60)
    // and West only option 3 (70).
    EXPECT_EQ(a.perElevation.choices, (std::vector<std::optional<int>>{3, 7, 3}));
    ASSERT_TRUE(a.perElevation.totals);
    EXPECT_DOUBLE_EQ(a.perElevation.totals->cost, 400 * 100 + 600 * 50 + 400 * 20);
    // With no single system there is nothing to compare the mix with.
    EXPECT_FALSE(a.perElevation.differenceToBestSingle);

    FilterCriteria cooling20;
    // The lowest peak cooling in the fixture is 25, so no elevation has a passing option.
    cooling20.threshold(CriterionId::PeakCooling) = 20;
    const BuildingAssessment none = assessBuilding(d, cooling20, threeElevations(CriterionId::Cost));
    EXPECT_EQ(none.perElevation.choices, (std::vector<std::optional<int>>{std::nullopt, std::nullopt, std::nullopt}));
    // Totals exist only for a building that is covered throughout; an elevation without a choice
    // has no figures to add.
    EXPECT_FALSE(none.perElevation.totals);
}

// Each elevation under its own criteria; two of one orientation may differ.
// A fourth elevation faces North like the first: peak cooling at most 28
// there lets only option 7 (25) pass, while the first takes no limit.
TEST(BuildingFixture, EachElevationFollowsItsOwnBrief)
{
    const FacadeDataset d = twoOptions();
    BuildingInputs building = threeElevations(CriterionId::Cost);
    // Same orientation as "Front", so criteria looked up by orientation instead of by elevation
    // would mix the two up.
    building.elevations.push_back({"Back", 1, 30, 60});
    FilterCriteria cooling28;
    cooling28.threshold(CriterionId::PeakCooling) = 28;
    // The criteria go with the elevations by position: one entry for each, in the same order.
    const std::vector<FilterCriteria> briefs = {{}, {}, {}, cooling28};
    const BuildingAssessment a = assessBuildingWithBriefs(d, briefs, building);
    // Option 3 has 30 facing North and fails on the back, which rules it out as a single system
    // even though the other three elevations set no limit.
    EXPECT_EQ(optionsOf(a.singleSystems), (std::vector<int>{7}));
    // Cheapest where each may: 3, 3, 3 and 7 on the back.
    EXPECT_EQ(a.perElevation.choices, (std::vector<std::optional<int>>{3, 3, 3, 7}));
    ASSERT_TRUE(a.perElevation.totals);
    // Option 3 on the first 170 m² and option 7 on the 30 m² at the back: 68,000 + 18,000 =
    // 86,000.
    EXPECT_DOUBLE_EQ(a.perElevation.totals->cost, 400 * 170 + 600 * 30);
    // The same criteria everywhere give what one set gives.
    const std::vector<FilterCriteria> same(4, cooling28);
    // One entry for each of the four elevations, the one added above included.
    EXPECT_EQ(optionsOf(assessBuildingWithBriefs(d, same, building).singleSystems),
              optionsOf(assessBuilding(d, cooling28, building).singleSystems));
}

// Money totals are in the dataset's currency, others as they are; the
// pound by default.
TEST(BuildingFixture, MoneyTotalsAreInTheDatasetsCurrency)
{
    // Only the units are collected, in the order of the columns, so the expected lists also fix
    // that order.
    const auto units = [](const FacadeDataset& d) {
        std::vector<std::string> shown;
        for (const BuildingTotalField& field : shownTotalColumns(d, threeElevations(CriterionId::Cost)))
            shown.push_back(field.unit);
        return shown;
    };
    FacadeDataset d = twoOptions();
    EXPECT_EQ(units(d),
              (std::vector<std::string>{"£", "kWh/yr", "kWh/yr", "kWh/yr", "kWh/m² floor area", "%", "£/yr"}));
    DatasetProvenance euros;
    euros.currency = "€";
    // The currency belongs to the dataset and not to the building, so the same inputs now give
    // other units. Just the investment and the yearly running cost change; the energy and daylight
    // columns carry no money.
    d.setProvenance(euros);
    EXPECT_EQ(units(d),
              (std::vector<std::string>{"€", "kWh/yr", "kWh/yr", "kWh/yr", "kWh/m² floor area", "%", "€/yr"}));
}

// Peaks are neither summed nor weighted by area. Each row is option 3's heating, cooling and solar
// peak at the elevation in the same place of the inputs: North, South, then West.
TEST(BuildingFixture, PeaksStayPerElevation)
{
    const BuildingAssessment a = assessBuilding(twoOptions(), {}, threeElevations(CriterionId::Cost));
    const std::vector<ElevationPeaks>& peaks = a.singleSystems[0].peaks;
    ASSERT_EQ(peaks.size(), 3u);
    const double expected[3][3] = {{63, 30, 20}, {43, 90, 80}, {53, 70, 60}};
    for (std::size_t e = 0; e < 3; ++e) {
        EXPECT_EQ(peaks[e].heating, expected[e][0]) << e;
        EXPECT_EQ(peaks[e].cooling, expected[e][1]) << e;
        EXPECT_EQ(peaks[e].solar, expected[e][2]) << e;
    }
}

TEST(BuildingFixture, WithoutEnergyNoRunningCostNorPayback)
{
    BuildingInputs building = threeElevations(CriterionId::Cost);
    // Without prices there is no yearly saving to set against the extra cost, so the payback goes
    // as well. That holds for the benchmark too, whose payback is 0 when prices are given.
    building.energy.reset();
    const BuildingAssessment a = assessBuilding(twoOptions(), {}, building);
    for (const SingleSystem& s : a.singleSystems) {
        EXPECT_FALSE(s.totals.runningCost);
        EXPECT_FALSE(s.paybackYears);
    }
}

TEST(BuildingFixture, AChooserPicksEachElevation)
{
    // The dearest passing option everywhere, as a ranking might choose.
    const ElevationChooser last = [](const Elevation&, std::span<const int> passing) { return passing.back(); };
    // By cost the choice would be option 3 throughout, so a result of 7 shows that the chooser
    // decides. It may call back() because without criteria both options pass and the span is not
    // empty.
    const BuildingAssessment a = assessBuilding(twoOptions(), {}, threeElevations(CriterionId::Cost), last);
    EXPECT_EQ(a.perElevation.choices, (std::vector<std::optional<int>>{7, 7, 7}));
    // The same option on each elevation must add up to that option's totals as a single system.
    expectTotals(*a.perElevation.totals, Option7);
}

// The costs and the expected years of one case; an empty value means that the extra cost is never
// recovered.
struct PaybackCase {
    const char* name;
    double systemCost, systemRunning, benchmarkCost, benchmarkRunning;
    std::optional<double> years;
};

// GoogleTest finds this by argument-dependent lookup and then shows a failing case by its name and
// not as raw bytes.
void PrintTo(const PaybackCase& c, std::ostream* out) { *out << c.name; }

class Payback : public testing::TestWithParam<PaybackCase> {};

TEST_P(Payback, ExtraCostOverYearlySaving)
{
    const PaybackCase& c = GetParam();
    // Just the cost and the running cost are filled in, as these are what the payback is worked
    // out from.
    BuildingTotals system, benchmark;
    system.cost = c.systemCost;
    system.runningCost = c.systemRunning;
    benchmark.cost = c.benchmarkCost;
    benchmark.runningCost = c.benchmarkRunning;
    EXPECT_EQ(paybackYears(system, benchmark), c.years);
}

// A dearer system pays back only if it saves: 500 more and 100 a year less gives 5 years, while
// saving nothing or costing more to run gives no answer. A system that costs no more has nothing
// to recover, so it gets 0 even when it is dearer to run.
INSTANTIATE_TEST_SUITE_P(Cases, Payback,
                         testing::Values(PaybackCase{"Dearer_Saving", 1500, 100, 1000, 200, 5.0},
                                         PaybackCase{"Dearer_SavingNothing", 1500, 200, 1000, 200, std::nullopt},
                                         PaybackCase{"Dearer_CostingMoreToRun", 1500, 300, 1000, 200, std::nullopt},
                                         PaybackCase{"SameCost_CostingMoreToRun", 1000, 300, 1000, 200, 0.0},
                                         PaybackCase{"Cheaper_Saving", 900, 100, 1000, 200, 0.0}));

// --- Random buildings against plain loops ---

struct Plain {
    // Daylight is summed weighted by floor area and divided by the floor at the end, which gives
    // the average over the building.
    double cost = 0, heating = 0, cooling = 0, daylightTimesFloor = 0, floor = 0;
};

FacadeDataset randomDataset(std::mt19937& random, int count)
{
    std::uniform_real_distribution<double> figure(0.0, 150.0);
    std::uniform_int_distribution<int> pick(1, 2);
    std::vector<OptionRecord> records;
    for (int n = 1; n <= count; ++n) {
        OptionRecord r;
        // Numbers run 3, 6, 9 up to three times the count, and the last of them is the benchmark.
        // The loops in RandomBuildings depend on this numbering.
        r.number = n * 3;
        r.name = "Random";
        r.shading = pick(random);
        r.daylightFactor = figure(random) / 15;
        r.cost = 300 + figure(random) * 4;
        r.costIndex = 100;
        for (OrientationRow* row : {&r.peakHeating, &r.peakCooling, &r.peakSolar, &r.annualHeating, &r.annualCooling})
            for (double& v : *row)
                v = std::round(figure(random) * 10) / 10;
        records.push_back(r);
    }
    return FacadeDataset::fromRecords(records, {"Double"}, 3 * count);
}

BuildingInputs randomBuilding(std::mt19937& random)
{
    // Orientations are drawn freely, so two elevations of one building may face the same way. The
    // range 0 to 4 must stay within BuildingTotalCriteria, which it indexes.
    std::uniform_int_distribution<int> count(1, MaxElevations), orientation(1, OrientationCount), byIndex(0, 4);
    std::uniform_real_distribution<double> area(1.0, 800.0);
    BuildingInputs b;
    for (int e = count(random); e > 0; --e)
        b.elevations.push_back({"E", orientation(random), area(random), area(random)});
    b.by = BuildingTotalCriteria[static_cast<std::size_t>(byIndex(random))];
    b.energy = EnergyPrices{0.1, 0.85, 0.2, 2.5};
    return b;
}

// The option's figure that orders a building's systems, per m².
double plainFigure(const OptionRecord& r, CriterionId by, int o)
{
    // Lower is better for whatever is returned, which is why daylight is negated. The default case
    // stands for the cost.
    switch (by) {
    case CriterionId::AnnualHeating: return r.annualHeating[o - 1];
    case CriterionId::AnnualCooling: return r.annualCooling[o - 1];
    case CriterionId::AnnualTotal: return r.annualHeating[o - 1] + r.annualCooling[o - 1];
    case CriterionId::DaylightFactor: return -r.daylightFactor;  // higher is better
    default: return r.cost;
    }
}

bool plainPasses(const OptionRecord& r, int o, double peakCooling, double minDaylight, bool withoutShading)
{
    // Both limits include their own value, as the filter's do.
    return r.peakCooling[o - 1] <= peakCooling && r.daylightFactor >= minDaylight
           && !(withoutShading && r.shading == WithShading);
}

void expectNear(double actual, double expected)
{
    // The tolerance grows with the figure, as the sums may be added in another order and round
    // differently: 2,000,000 may be off by 0.002. Below 1 it stays at 1e-9.
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected)));
}

TEST(RandomBuildings, AgreeWithPlainLoops)
{
    std::mt19937 random(20);
    std::uniform_real_distribution<double> coolingLimit(60, 160), daylightMin(0, 6);
    for (int round = 0; round < 60; ++round) {
        // Forty options, numbered 3 to 120, which is the range that the two loops over n below
        // walk through.
        const FacadeDataset d = randomDataset(random, 40);
        const BuildingInputs b = randomBuilding(random);
        FilterCriteria criteria;
        criteria.threshold(CriterionId::PeakCooling) = coolingLimit(random);
        criteria.threshold(CriterionId::DaylightFactor) = daylightMin(random);
        criteria.withoutShading = round % 2 == 0;
        const BuildingAssessment a = assessBuilding(d, criteria, b);

        // Every option that passes everywhere, with its plain sums.
        std::vector<std::pair<int, Plain>> expected;
        for (int n = 3; n <= 120; n += 3) {
            const OptionRecord r = d.record(n);
            Plain p;
            bool everywhere = true;
            for (const Elevation& e : b.elevations) {
                // The sums go on even after a failure; the option is simply not kept at the end.
                everywhere = everywhere
                             && plainPasses(r, e.orientation, *criteria.threshold(CriterionId::PeakCooling),
                                            *criteria.threshold(CriterionId::DaylightFactor), criteria.withoutShading);
                p.cost += r.cost * e.facadeArea;
                p.heating += r.annualHeating[e.orientation - 1] * e.floorArea;
                p.cooling += r.annualCooling[e.orientation - 1] * e.floorArea;
                p.daylightTimesFloor += r.daylightFactor * e.floorArea;
                p.floor += e.floorArea;
            }
            if (everywhere)
                expected.push_back({n, p});
        }
        // Orders the expected systems from best to worst by the building's own criterion, with
        // daylight negated so that the smallest key comes first.
        const auto key = [&b](const Plain& p) {
            switch (b.by) {
            case CriterionId::AnnualHeating: return p.heating;
            case CriterionId::AnnualCooling: return p.cooling;
            case CriterionId::AnnualTotal: return p.heating + p.cooling;
            case CriterionId::DaylightFactor: return -p.daylightTimesFloor / p.floor;
            default: return p.cost;
            }
        };
        // An insertion sort that moves an option only past a strictly worse one, so options with
        // equal keys stay in ascending order of number. The assessment is expected to settle ties
        // the same way.
        for (std::size_t i = 1; i < expected.size(); ++i)
            for (std::size_t j = i; j > 0 && key(expected[j].second) < key(expected[j - 1].second); --j)
                std::swap(expected[j], expected[j - 1]);

        // Fatal, because the loop below indexes both lists by the same position.
        ASSERT_EQ(a.singleSystems.size(), expected.size()) << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const SingleSystem& s = a.singleSystems[i];
            const Plain& p = expected[i].second;
            EXPECT_EQ(s.option, expected[i].first) << round << " at " << i;
            expectNear(s.totals.cost, p.cost);
            expectNear(s.totals.annualHeating, p.heating);
            expectNear(s.totals.annualCooling, p.cooling);
            expectNear(s.totals.annualTotal, p.heating + p.cooling);
            expectNear(s.totals.annualTotalPerFloorArea, (p.heating + p.cooling) / p.floor);
            expectNear(s.totals.daylightFactor, p.daylightTimesFloor / p.floor);
            // Prices are per kWh bought, so heat demand is divided by the boiler's efficiency and
            // cooling demand by the coefficient of performance: 0.2 / 2.5 makes £0.08 for each kWh
            // of cooling.
            expectNear(*s.totals.runningCost, p.heating * 0.1 / 0.85 + p.cooling * 0.2 / 2.5);
        }

        // Each elevation's best passing option on its own.
        for (std::size_t e = 0; e < b.elevations.size(); ++e) {
            const int o = b.elevations[e].orientation;
            std::optional<int> best;
            for (int n = 3; n <= 120; n += 3) {
                const OptionRecord r = d.record(n);
                if (!plainPasses(r, o, *criteria.threshold(CriterionId::PeakCooling),
                                 *criteria.threshold(CriterionId::DaylightFactor), criteria.withoutShading))
                    continue;
                // A strict comparison keeps the first of equal options, the one with the lowest
                // number.
                if (!best || plainFigure(r, b.by, o) < plainFigure(d.record(*best), b.by, o))
                    best = n;
            }
            // With no passing option best stays empty and must equal an empty choice.
            EXPECT_EQ(a.perElevation.choices[e], best) << round << " elevation " << e;
        }
    }
}

// --- One elevation is the filter of one orientation ---

TEST(OneElevation, IsTheFilterOfItsOrientation)
{
    const FacadeDataset d = FacadeDataset::loaded();
    // The first entry sets no criteria, so that question is passed by every option.
    std::vector<FilterCriteria> questions(4);
    questions[1].threshold(CriterionId::PeakCooling) = 100;
    questions[1].withoutShading = true;
    questions[2].threshold(CriterionId::DaylightFactor) = 4;
    questions[2].threshold(CriterionId::Cost) = 500;
    questions[3].glazingType = 3;
    questions[3].threshold(CriterionId::PeakSolar) = 90;
    for (int o = 1; o <= OrientationCount; ++o) {
        for (const FilterCriteria& q : questions) {
            const FilterResult filter = runFilter(d, orientationName(o), q);
            // The areas are arbitrary: with one elevation they scale the totals but have no say in
            // which options pass. No energy prices are given, as only the options are compared.
            const BuildingAssessment a = assessBuilding(d, q, {{{"Only", o, 10, 30}}, CriterionId::Cost, {}});
            std::vector<std::string> entries;
            for (int option : optionsOf(a.singleSystems))
                entries.push_back(resultEntry(option));
            // The systems come sorted by cost, the filter's entries by number, so the order has to
            // be made equal first. substr(7) skips "Option " and stoi compares the rest as
            // numbers, which puts 4 before 20.
            std::sort(entries.begin(), entries.end(), [](const std::string& x, const std::string& y) {
                return std::stoi(x.substr(7)) < std::stoi(y.substr(7));
            });
            EXPECT_EQ(entries, filter.entries) << orientationName(o);
        }
    }
}

}  // namespace
}  // namespace vitrana
