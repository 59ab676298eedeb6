// Bounds on any criterion in use (the command line's --at-most and
// --at-least): a dataset with criteria of its own, worked out by hand, and
// random runs where the filter, the explanation and a plain reading of the
// figures must agree.
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"

#include <gtest/gtest.h>

#include <random>

namespace vitrana {
namespace {

// A flat row; a test that needs a figure to vary with orientation overwrites a single entry
// afterwards.
OrientationRow same(double value)
{
    OrientationRow row;
    row.fill(value);
    return row;
}

// The cost index is the cost as a percentage of 500, so a cost of 400 gives 80. The other rows are
// all 50, which makes the annual total 100 everywhere. Glazing type and shading keep the record's
// defaults.
OptionRecord option(int number, double cost, double daylight, double carbon, double recycled)
{
    OptionRecord r;
    r.number = number;
    r.name = "Option " + std::to_string(number);
    r.daylightFactor = daylight;
    r.cost = cost;
    r.costIndex = cost / 5.0;
    for (OrientationRow* row : {&r.peakHeating, &r.peakCooling, &r.peakSolar, &r.annualHeating, &r.annualCooling})
        *row = same(50.0);
    // Carbon first, recycled content second: the datasets below must declare their own figures in
    // the same order.
    r.own = {same(carbon), same(recycled)};
    return r;
}

// Three options with embodied carbon (lower is better; option 2's is low
// only facing south) and recycled content (higher is better).
FacadeDataset carbonDataset()
{
    std::vector<OptionRecord> records = {option(1, 500, 4.0, 60, 30), option(2, 400, 2.0, 70, 55),
                                         option(3, 600, 6.0, 45, 20)};
    // Index 4 is orientation 5, South. Elsewhere option 2 has the highest carbon of the three,
    // here the lowest.
    records[1].own[0][4] = 40;
    return FacadeDataset::fromRecords(records, {"Single"}, 1,
                                      {OwnFigure::named("embodied_carbon", "kgCO2e/m² façade area", false),
                                       OwnFigure::named("recycled_content", "%", true)});
}

// The key must be one the dataset has, as the optional is dereferenced unchecked. The criterion is
// returned by value because the list it is found in is gone after the call.
Criterion named(const FacadeDataset& d, std::string_view key) { return *criterionByKey(criteriaInUse(d), key); }

// Option numbers in the explanation's order, so that the comparison in passes() covers the order
// too.
std::vector<int> passing(const Explanation& e)
{
    std::vector<int> options;
    for (const OptionExplanation& o : e.options) {
        if (o.passes())
            options.push_back(o.option);
    }
    return options;
}

// The passing options by the filter; the explanation must say the same.
std::vector<int> passes(const FacadeDataset& d, std::string_view orientation, const FilterCriteria& c)
{
    const std::vector<int> filtered = runFilter(d, orientation, c).OptionPass.passingOptions();
    // EXPECT and not ASSERT: a fatal GoogleTest assertion can only stand in a function that
    // returns void.
    EXPECT_EQ(passing(explainOptions(d, orientation, c)), filtered);
    return filtered;
}

// The North carbon figures are 60, 70 and 45, so a bound at 60 lets option 1 pass from either
// side. Facing South option 2 has 40 and passes the upper bound too. The pair on recycled content
// keeps 30, rejects 20 as too low and 55 as just above 54.9.
TEST(Bounds, KeepAnOwnCriterionOnEitherSideAndEqualPasses)
{
    const FacadeDataset d = carbonDataset();
    const Criterion carbon = named(d, "embodied-carbon");
    const Criterion recycled = named(d, "recycled-content");
    FilterCriteria c;
    c.bounds = {{carbon, Limit::AtMost, 60}};
    EXPECT_EQ(passes(d, "North", c), (std::vector<int>{1, 3}));
    EXPECT_EQ(passes(d, "South", c), (std::vector<int>{1, 2, 3}));
    c.bounds = {{carbon, Limit::AtLeast, 60}};
    EXPECT_EQ(passes(d, "North", c), (std::vector<int>{1, 2}));
    c.bounds = {{recycled, Limit::AtLeast, 30}, {recycled, Limit::AtMost, 54.9}};
    EXPECT_EQ(passes(d, "West", c), (std::vector<int>{1}));
}

// The cost indices are 100, 80 and 120, and each annual total is 50 + 50 = 100, so both bounds are
// met with equality by some option. An upper bound on daylight goes against the criterion's better
// direction, which a bound is free to do.
TEST(Bounds, AnyBuiltInCriterionTheCostIndexAndTheSumToo)
{
    const FacadeDataset d = carbonDataset();
    FilterCriteria c;
    c.bounds = {{criterion(CriterionId::CostIndex), Limit::AtMost, 100}};
    EXPECT_EQ(passes(d, "East", c), (std::vector<int>{1, 2}));
    c.bounds = {{criterion(CriterionId::AnnualTotal), Limit::AtLeast, 100}};
    EXPECT_EQ(passes(d, "East", c), (std::vector<int>{1, 2, 3}));
    c.bounds = {{criterion(CriterionId::DaylightFactor), Limit::AtMost, 4}};
    EXPECT_EQ(passes(d, "East", c), (std::vector<int>{1, 2}));
}

// A criterion with a threshold of the main window's and a bound is held to
// both, and each failure names its own rule.
TEST(Bounds, AddToTheThresholdOfTheSameCriterion)
{
    const FacadeDataset d = carbonDataset();
    FilterCriteria c;
    c.threshold(CriterionId::DaylightFactor) = 3;
    c.bounds = {{criterion(CriterionId::DaylightFactor), Limit::AtMost, 5}};
    // The threshold asks for at least 3 and the bound for at most 5. Option 1 has 4 and keeps to
    // both, option 2 has 2 and option 3 has 6.
    EXPECT_EQ(passes(d, "North", c), (std::vector<int>{1}));
    const Explanation e = explainOptions(d, "North", c);
    ASSERT_EQ(e.of(2).failures.size(), 1u);
    // A failure of the main window's threshold carries the criterion itself, a failure of a bound
    // carries Bound, even though both rules concern the daylight factor.
    EXPECT_EQ(e.of(2).failures[0].criterion, FilterCriterion::Daylight);
    EXPECT_EQ(failureText(e.of(2).failures[0], d), "Daylight factor 2 < 3 (+33.3 %)");
    ASSERT_EQ(e.of(3).failures.size(), 1u);
    EXPECT_EQ(e.of(3).failures[0].criterion, FilterCriterion::Bound);
    EXPECT_EQ(failureText(e.of(3).failures[0], d), "Daylight factor 6 > 5 (+20.0 %)");
}

// The window from 50 to 55 shuts out all three options: 60 and 70 lie above it, 45 below. A
// shortfall is positive on either side, and its percentage is taken of the bound that was broken:
// 15 / 55 = 27.3 %, 5 / 50 = 10 %.
TEST(Bounds, FailuresMeasureTheirShortfallOnTheBoundsSide)
{
    const FacadeDataset d = carbonDataset();
    const Criterion carbon = named(d, "embodied-carbon");
    FilterCriteria c;
    c.withoutShading = true;
    c.bounds = {{carbon, Limit::AtMost, 55}, {carbon, Limit::AtLeast, 50}};
    const Explanation e = explainOptions(d, "North", c);
    ASSERT_EQ(e.bounds, c.bounds);
    const Failure& above = e.of(2).failures.at(0);
    EXPECT_EQ(above.bound, c.bounds[0]);
    EXPECT_EQ(above.value, 70);
    EXPECT_EQ(above.shortfall, 15);
    EXPECT_EQ(failureText(above, d), "Embodied carbon 70 > 55 (+27.3 %)");
    const Failure& below = e.of(3).failures.at(0);
    EXPECT_EQ(below.bound, c.bounds[1]);
    EXPECT_EQ(below.shortfall, 5);
    EXPECT_EQ(below.relative, 10.0);
    EXPECT_EQ(failureText(below, d), "Embodied carbon 45 < 50 (+10.0 %)");
    // Option 1 is out by 5 / 55, about 9.1 %, option 3 by exactly 10 %. The limit includes its own
    // value, so option 3 is in at 10 and out at 9.9.
    EXPECT_EQ(nearMisses(e, 10), (std::vector<int>{1, 3}));
    EXPECT_EQ(nearMisses(e, 9.9), (std::vector<int>{1}));
}

// Two bounds on one criterion are two rules, each with its own impact.
TEST(Bounds, EachBoundHasItsImpactAfterTheMainWindowsCriteria)
{
    // Option 3 breaks the cost threshold (600 > 550) and the lower bound (45 < 50), so it is the
    // only failure of neither. Option 2 breaks just the upper bound (70 > 65), which is why that
    // rule alone has a sole failure to its name.
    const FacadeDataset d = carbonDataset();
    const Criterion carbon = named(d, "embodied-carbon");
    FilterCriteria c;
    c.threshold(CriterionId::Cost) = 550;
    c.bounds = {{carbon, Limit::AtMost, 65}, {carbon, Limit::AtLeast, 50}};
    const std::vector<CriterionImpact> impact = criterionImpact(explainOptions(d, "North", c));
    ASSERT_EQ(impact.size(), 3u);
    EXPECT_EQ(impact[0].criterion, FilterCriterion::Cost);
    EXPECT_EQ(impact[0].excludes, 1);
    EXPECT_EQ(impact[0].onlyFailure, 0);
    EXPECT_EQ(impact[1].bound, c.bounds[0]);
    EXPECT_EQ(impact[1].excludes, 1);
    EXPECT_EQ(impact[1].onlyFailure, 1);
    EXPECT_EQ(impact[2].bound, c.bounds[1]);
    EXPECT_EQ(impact[2].excludes, 1);
    EXPECT_EQ(impact[2].onlyFailure, 0);
}

// A bound on a figure that varies with orientation needs one, as a peak
// criterion does; a bound on the cost does not.
TEST(Bounds, OnAFigureByOrientationNeedAnOrientation)
{
    const FacadeDataset d = carbonDataset();
    FilterCriteria c;
    c.bounds = {{criterion(CriterionId::Cost), Limit::AtMost, 500}};
    EXPECT_EQ(runFilter(d, "Nowhere", c).status, FilterStatus::Done);
    EXPECT_EQ(passes(d, "Nowhere", c), (std::vector<int>{1, 2}));
    // Every option would keep to this bound, the highest carbon figure being 70. The run is
    // refused all the same, because the rule cannot be read without an orientation.
    c.bounds.push_back({named(d, "embodied-carbon"), Limit::AtMost, 100});
    EXPECT_EQ(runFilter(d, "Nowhere", c).status, FilterStatus::UnknownOrientation);
    EXPECT_EQ(explainOptions(d, "Nowhere", c).status, FilterStatus::UnknownOrientation);
}

// Whether a figure keeps to a rule, read plainly.
bool keeps(double value, Limit limit, double threshold)
{
    // Written as "not beyond the threshold", so that an equal value keeps to the rule on both
    // sides.
    return limit == Limit::AtMost ? !(value > threshold) : !(value < threshold);
}

// Random runs of the main window's criteria and bounds on any criterion in
// use: the filter lists what the figures say, the explanation lists the
// same, and every failure names a rule the option breaks.
class RandomBounds : public testing::TestWithParam<bool> {};

// The parameter picks the dataset: true takes the loaded one, false the 200 random records with
// two figures of their own. The expected list is built from the figures rule by rule, then held
// against the filter and the explanation.
TEST_P(RandomBounds, FilterExplanationAndThePlainReadingAgree)
{
    std::mt19937 random(20261217);
    std::vector<OptionRecord> records;
    std::uniform_real_distribution<double> figure(0.0, 300.0);
    for (int i = 0; i < 200; ++i) {
        // Options 2 to 201, so that a number never equals its position. The two zeros are
        // overwritten below.
        OptionRecord r = option(2 + i, 200 + figure(random) * 2, figure(random) / 30, 0, 0);
        r.glazingType = 1 + i % 2;
        // i % 3 % 2 runs 0, 1, 0, so one option in three has shading 2. Against the glazing types,
        // which alternate, this gives all four combinations.
        r.shading = 1 + i % 3 % 2;
        // Peak solar and annual heating are left at 50 for every record, so a rule on one of those
        // lets either all the options through or none.
        for (OrientationRow* row : {&r.peakHeating, &r.peakCooling, &r.annualCooling, &r.own[0], &r.own[1]})
            for (double& value : *row)
                value = std::round(figure(random) * 10) / 10;
        records.push_back(r);
    }
    const FacadeDataset d = GetParam() ? FacadeDataset::loaded()
                                       : FacadeDataset::fromRecords(records, {"A", "B"}, 2,
                                                                    {OwnFigure::named("carbon", "kg", false),
                                                                     OwnFigure::named("recycled", "%", true)});
    const std::vector<Criterion> inUse = criteriaInUse(d);
    std::bernoulli_distribution coin(0.3);
    for (int run = 0; run < 300; ++run) {
        const int o = 1 + run % OrientationCount;
        FilterCriteria c;
        for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
            // The daylight factors run from 0 to 10 and not to 300, so their threshold is scaled
            // down to match; otherwise it would nearly always exclude everything.
            if (coin(random))
                c.thresholds[i] = figure(random) / (i == thresholdPosition(CriterionId::DaylightFactor) ? 30 : 1);
        }
        if (coin(random))
            c.glazingType = 1 + run % 2;
        c.withoutShading = coin(random);
        const int boundCount = std::uniform_int_distribution<int>(0, 3)(random);
        for (int b = 0; b < boundCount; ++b) {
            const Criterion& on = inUse[std::uniform_int_distribution<std::size_t>(0, inUse.size() - 1)(random)];
            // The threshold is the figure of an actual option at this orientation, which brings up
            // the case of equality. All bounds of a run use the same option, so that option keeps
            // to each of them, whichever side is drawn.
            const double middle = on.valueOf(d, d.optionNumbers()[std::size_t(run) % d.optionNumbers().size()], o);
            c.bounds.push_back({on, coin(random) ? Limit::AtLeast : Limit::AtMost, middle});
        }
        std::vector<int> expected;
        for (int n : d.optionNumbers()) {
            bool ok = true;
            for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
                const Criterion& figure = ThresholdCriteria[i].criterion();
                // A threshold that is not set asks nothing. limitOf gives the side on which the
                // main window's threshold holds for that criterion.
                ok = ok && (!c.thresholds[i] || keeps(figure.valueOf(d, n, o), limitOf(figure), *c.thresholds[i]));
            }
            ok = ok && (!c.glazingType || d.GlzTypes(n) == *c.glazingType);
            ok = ok && !(c.withoutShading && d.GlzShding(n) == WithShading);
            for (const Bound& b : c.bounds)
                ok = ok && keeps(b.figure.valueOf(d, n, o), b.limit, b.threshold);
            if (ok)
                expected.push_back(n);
        }
        const std::string orientation(orientationName(o));
        // passes() also compares the explanation with the filter, so this one line holds all three
        // readings together. It stops at the first run that differs.
        ASSERT_EQ(passes(d, orientation, c), expected) << "run " << run;
        for (const OptionExplanation& e : explainOptions(d, orientation, c).options) {
            for (const Failure& f : e.failures) {
                // Glazing type and shading failures have no figure to measure.
                if (!isNumeric(f.criterion))
                    continue;
                // brokenBound puts a threshold's failure and a bound's failure into the same form,
                // so one check does for both.
                const Bound broken = brokenBound(f);
                EXPECT_FALSE(keeps(f.value, broken.limit, broken.threshold)) << "run " << run;
                EXPECT_EQ(f.value, broken.figure.valueOf(d, e.option, o));
                // Strictly above zero, since a figure equal to its limit is no failure.
                EXPECT_GT(f.shortfall, 0.0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Datasets, RandomBounds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must differ between the parameters.
                             return std::string(info.param ? "BuiltIn" : "OwnCriteria");
                         });

}  // namespace
}  // namespace vitrana
