// The figures of the compare window and the decision record: the best of a
// shortlist, differences to the benchmark, shortfalls against the filter's
// thresholds, and the radar's scale. The expected figures are read straight
// from the dataset's tables or worked out by hand on a small fixture.
#include "core/selection/ShortlistComparison.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vitrana {
namespace {

// One figure for each orientation, each 1 above the last: rising(90.0) gives 90 at orientation 1
// and 92 at orientation 3. A wrong orientation therefore shows up as a wrong value, which a row
// filled with one number would hide.
OrientationRow rising(double first)
{
    OrientationRow row;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = first + double(i);
    return row;
}

// Builds an option in which only peak cooling changes with the orientation. Peak heating, peak
// solar and both annual loads are the same in every record, so options built here are level on
// them. The cost index follows the cost, 400 giving 80, so options that tie on one tie on the
// other.
OptionRecord record(int number, double peakCooling, double daylight, double cost, int glazingType = 1)
{
    OptionRecord r;
    r.number = number;
    r.name = "Option of " + std::to_string(number);
    r.glazingType = glazingType;
    r.daylightFactor = daylight;
    r.cost = cost;
    r.costIndex = cost / 5.0;
    r.peakHeating.fill(30.0);
    r.peakCooling = rising(peakCooling);
    r.peakSolar.fill(50.0);
    r.annualHeating.fill(10.0);
    r.annualCooling.fill(20.0);
    return r;
}

// Options 2, 7 and 11 with the benchmark 7. Peak cooling rises by 1 from
// North to North West; 2 and 11 tie on the lowest cost; every option has
// the same peak heating.
FacadeDataset threeOptions()
{
    // Options 2 and 11 take the default glazing type 1; option 7 alone has type 2, which is what
    // the glazing check on the shortfalls needs.
    return FacadeDataset::fromRecords(
        {record(2, 90.0, 3.5, 400.0), record(7, 100.0, 2.0, 500.0, 2), record(11, 120.0, 6.0, 400.0)},
        {"Single", "Double"}, 7);
}

// Looks the row up by criterion, so the tests don't depend on where it stands in the table. The
// result refers into the comparison passed in, which must be kept in a variable for as long as the
// row is used.
const ComparedCriterion& rowOf(const ShortlistComparison& comparison, CriterionId id)
{
    const auto found = std::ranges::find(comparison.criteria, criterion(id), &ComparedCriterion::criterion);
    EXPECT_NE(found, comparison.criteria.end());
    return *found;
}

TEST(RoundedDifference, ReadsAsTheFiguresSubtract)
{
    struct Case {
        double a, b, expected;
    };
    // In binary floating point 99.1 - 99.0 comes out slightly below 0.1 and 45.1 - 42.0 slightly
    // above 3.1. The comparison is exact, as a tolerance would also accept the plain, unrounded
    // subtraction.
    for (const Case& c :
         {Case{99.1, 99.0, 0.1}, Case{99.0, 99.1, -0.1}, Case{45.1, 42.0, 3.1}, Case{122.1, 18.3, 103.8},
          Case{0.0, 0.0, 0.0}, Case{7.25, 7.25, 0.0}, Case{-2.5, 1.5, -4.0}}) {
        EXPECT_EQ(roundedDifference(c.a, c.b), c.expected) << c.a << " - " << c.b;
    }
}

TEST(CompareOptions, MarksTheBestOfTheShortlistEachWayIncludingTies)
{
    const FacadeDataset d = threeOptions();
    // The list is neither in number order nor best first, so the checks also show that each vector
    // keeps the order given. Orientation 3 adds 2 to every peak cooling: 120, 90 and 100 become
    // 122, 92 and 102.
    const ShortlistComparison c = compareOptions(d, {11, 2, 7}, 3, FilterCriteria{});
    EXPECT_EQ(c.options, (std::vector<int>{11, 2, 7}));
    EXPECT_EQ(c.benchmark, 7);
    // Lower is better: option 2's 92 at East.
    EXPECT_EQ(rowOf(c, CriterionId::PeakCooling).values, (std::vector<double>{122.0, 92.0, 102.0}));
    EXPECT_EQ(rowOf(c, CriterionId::PeakCooling).best, (std::vector<bool>{false, true, false}));
    // Higher is better.
    EXPECT_EQ(rowOf(c, CriterionId::DaylightFactor).best, (std::vector<bool>{true, false, false}));
    // A tie marks both, an all-equal figure every option.
    EXPECT_EQ(rowOf(c, CriterionId::Cost).best, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(rowOf(c, CriterionId::PeakHeating).best, (std::vector<bool>{true, true, true}));
    // The criteria in use, every one of them, in the catalogue's order.
    std::vector<std::string_view> keys;
    for (const ComparedCriterion& row : c.criteria)
        keys.push_back(row.criterion.key);
    std::vector<std::string_view> catalogue;
    for (const Criterion& figure : criteriaInUse(d))
        catalogue.push_back(figure.key);
    // Comparing the whole sequence of keys catches a row out of place as well as one left out or
    // added.
    EXPECT_EQ(keys, catalogue);
}

TEST(CompareOptions, DifferencesAreToTheBenchmarkRounded)
{
    const FacadeDataset d = threeOptions();
    const ShortlistComparison c = compareOptions(d, {2, 11, 7}, 1, FilterCriteria{});
    // A difference is the option minus the benchmark, whichever way is better. At orientation 1
    // peak cooling gives 90 - 100 = -10 and 120 - 100 = 20, and the benchmark against itself gives
    // 0.
    EXPECT_EQ(rowOf(c, CriterionId::PeakCooling).differences, (std::vector<double>{-10.0, 20.0, 0.0}));
    EXPECT_EQ(rowOf(c, CriterionId::DaylightFactor).differences, (std::vector<double>{1.5, 4.0, 0.0}));
    EXPECT_EQ(rowOf(c, CriterionId::AnnualTotal).differences, (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST(CompareOptions, ShortfallsAgainstTheTickedThresholdsAndBounds)
{
    const FacadeDataset d = threeOptions();
    FilterCriteria criteria;
    criteria.threshold(CriterionId::PeakCooling) = 100.0;
    criteria.threshold(CriterionId::DaylightFactor) = 3.0;
    criteria.glazingType = 1;
    // A second limit on a criterion that already has a threshold, and a stricter one, so that the
    // row has to carry two rules and take its shortfall from the worse miss.
    criteria.bounds.push_back({criterion(CriterionId::PeakCooling), Limit::AtMost, 95.0});
    const ShortlistComparison c = compareOptions(d, {2, 7, 11}, 2, criteria);

    const ComparedCriterion& cooling = rowOf(c, CriterionId::PeakCooling);
    // Stops the test here if the count is wrong, because the next lines index both rules. The
    // threshold is expected before the bound.
    ASSERT_EQ(cooling.rules.size(), 2U);
    EXPECT_EQ(cooling.rules[0].threshold, 100.0);
    EXPECT_EQ(cooling.rules[1].threshold, 95.0);
    // 91 passes both; 101 misses the bound by 6 (more than the threshold's
    // 1); 121 misses it by 26.
    EXPECT_EQ(cooling.shortfalls, (std::vector<std::optional<double>>{std::nullopt, 6.0, 26.0}));
    const ComparedCriterion& daylight = rowOf(c, CriterionId::DaylightFactor);
    // This limit works from below: 3.5 and 6.0 reach the 3.0 asked for, while 2.0 misses it by 1.
    // The shortfall is positive here too, so its sign doesn't depend on the direction of the
    // limit.
    EXPECT_EQ(daylight.shortfalls, (std::vector<std::optional<double>>{std::nullopt, 1.0, std::nullopt}));
    EXPECT_TRUE(rowOf(c, CriterionId::Cost).rules.empty());
    // A criterion without a rule still has one empty entry for each option, so the positions match
    // those of the other vectors.
    EXPECT_EQ(rowOf(c, CriterionId::Cost).shortfalls, (std::vector<std::optional<double>>(3)));
    EXPECT_EQ(c.passes, (std::vector<bool>{true, false, false}));
    // Option 7's glazing type shows in no figure's row.
    EXPECT_EQ(c.otherFailures[1], (std::vector<FilterCriterion>{FilterCriterion::GlazingType}));
    EXPECT_TRUE(c.otherFailures[2].empty());
}

TEST(CompareOptions, BuiltInFiguresAsTheTablesHoldThem)
{
    const FacadeDataset d = FacadeDataset::loaded();
    // Orientations count from 1 at North, so South West is 6. The filter takes its orientation
    // from the text in the inputs instead; the two must name the same one, or the flags compared
    // below would belong to another orientation.
    const int southWest = 6;
    FilterInputs inputs;
    inputs.orientationText = "South West";
    inputs.threshold(CriterionId::PeakCooling) = {true, "100"};
    inputs.shadingTicked = true;
    // Option 5 is the one the differences below are measured from. It stands last, so the
    // benchmark isn't simply taken from the first place.
    const std::vector<int> options = {3, 12, 20, 5};
    const ShortlistComparison c = compareOptions(d, options, southWest, criteriaFromInputs(inputs));
    const PassFlags flags = runFilter(d, inputs).OptionPass;
    const ComparedCriterion& cooling = rowOf(c, CriterionId::PeakCooling);
    const ComparedCriterion& cost = rowOf(c, CriterionId::Cost);
    // Starts far above the loads in the tables, so that the first option replaces it.
    double lowest = 1e300;
    for (int option : options)
        lowest = std::min(lowest, d.PeakCooling(option, southWest));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int option = options[i];
        const double value = d.PeakCooling(option, southWest);
        EXPECT_EQ(cooling.values[i], value) << option;
        EXPECT_EQ(cooling.best[i], value == lowest) << option;
        // Near, not equal: the comparison rounds its differences and this subtraction doesn't.
        EXPECT_NEAR(cooling.differences[i], value - d.PeakCooling(5, southWest), 1e-9) << option;
        // Strictly above: an option at exactly 100 meets the threshold and has no shortfall.
        EXPECT_EQ(cooling.shortfalls[i].has_value(), value > 100.0) << option;
        if (value > 100.0) {
            EXPECT_NEAR(*cooling.shortfalls[i], value - 100.0, 1e-9) << option;
        }
        EXPECT_EQ(cost.values[i], d.FacCost(option)) << option;
        EXPECT_EQ(c.passes[i], flags.passes(option)) << option;
    }
}

TEST(AcrossOrientations, TheOptionsRowFromNorthToNorthWest)
{
    const FacadeDataset d = FacadeDataset::loaded();
    const auto values = acrossOrientations(d, criterion(CriterionId::AnnualHeating), 14);
    // Orientations count from 1 and the row's places from 0, hence the shift by one.
    for (int orientation = 1; orientation <= OrientationCount; ++orientation)
        EXPECT_EQ(values[std::size_t(orientation - 1)], d.AnnualHeating(14, orientation)) << orientation;
    // Cost doesn't vary with the orientation, so its row repeats one figure.
    const auto flat = acrossOrientations(d, criterion(CriterionId::Cost), 14);
    EXPECT_TRUE(std::ranges::all_of(flat, [&](double v) { return v == d.FacCost(14); }));
}

TEST(RadarAxes, RunFromTheDatasetsWorstToItsBestAtTheOrientation)
{
    const FacadeDataset d = FacadeDataset::loaded();
    const int west = 7;
    const std::vector<RadarAxis> axes = radarAxes(d, west);
    std::vector<std::string_view> keys;
    for (const RadarAxis& axis : axes)
        keys.push_back(axis.criterion.key);
    std::vector<std::string_view> ranked;
    // The radar has axes only for the criteria that can be ranked, in their ranking order, whereas
    // the comparison table has a row for each criterion in use.
    for (const Criterion& figure : rankingCriteria(criteriaInUse(d)))
        ranked.push_back(figure.key);
    EXPECT_EQ(keys, ranked);

    double highestSolar = 0.0, lowestSolar = 1e300, highestDaylight = 0.0, lowestDaylight = 1e300;
    // The extremes are taken over the whole dataset, not a shortlist, so the scale stays put
    // whichever options are drawn on it.
    for (int option : d.optionNumbers()) {
        highestSolar = std::max(highestSolar, d.PeakSolar(option, west));
        lowestSolar = std::min(lowestSolar, d.PeakSolar(option, west));
        highestDaylight = std::max(highestDaylight, d.DaylightFactors(option));
        lowestDaylight = std::min(lowestDaylight, d.DaylightFactors(option));
    }
    const auto axisOf = [&](CriterionId id) { return *std::ranges::find(axes, criterion(id), &RadarAxis::criterion); };
    // Lower is better: the highest load is the worst, at the centre.
    const RadarAxis solar = axisOf(CriterionId::PeakSolar);
    EXPECT_EQ(solar.worst, highestSolar);
    EXPECT_EQ(solar.best, lowestSolar);
    EXPECT_EQ(radarPosition(solar, highestSolar), 0.0);
    EXPECT_EQ(radarPosition(solar, lowestSolar), 1.0);
    // This load lies a quarter of the way from the lowest to the highest, so it sits a quarter of
    // the way in from the rim: 1 - 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(radarPosition(solar, (highestSolar + 3 * lowestSolar) / 4), 0.75);
    // Higher is better: the most daylight lies at the rim.
    const RadarAxis daylight = axisOf(CriterionId::DaylightFactor);
    EXPECT_EQ(daylight.worst, lowestDaylight);
    EXPECT_EQ(daylight.best, highestDaylight);
    EXPECT_EQ(radarPosition(daylight, highestDaylight), 1.0);
    EXPECT_EQ(radarPosition(daylight, lowestDaylight), 0.0);
}

TEST(RadarAxes, AFigureEveryOptionSharesLiesAtTheRim)
{
    const FacadeDataset d = threeOptions();
    const auto axes = radarAxes(d, 4);
    const auto heating = std::ranges::find(axes, criterion(CriterionId::PeakHeating), &RadarAxis::criterion);
    ASSERT_NE(heating, axes.end());
    EXPECT_EQ(heating->worst, 30.0);
    EXPECT_EQ(heating->best, 30.0);
    // With best and worst both 30 the range is zero, and dividing by it would give no usable
    // position. Such a figure is placed at the rim instead.
    EXPECT_EQ(radarPosition(*heating, 30.0), 1.0);
    // Peak cooling at South East: 93 (best) to 123 (worst).
    const auto cooling = std::ranges::find(axes, criterion(CriterionId::PeakCooling), &RadarAxis::criterion);
    // Measured from the worst: (123 - 103) / (123 - 93) = 20/30.
    EXPECT_DOUBLE_EQ(radarPosition(*cooling, 103.0), 2.0 / 3.0);
}

}  // namespace
}  // namespace vitrana
