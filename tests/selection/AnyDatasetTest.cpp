// The core on datasets other than the compiled-in one: a three-option
// fixture whose answers can be worked out by hand, and a generated one of
// 2,000 options checked against plain readings of its records.
#include "core/dataset/DatasetColumns.h"
#include "core/selection/CriterionRanges.h"
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"
#include "core/selection/ParetoFront.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vitrana {
namespace {

// One value at each orientation, so an expected answer in these tests does not depend on which
// orientation is asked for.
OrientationRow same(double value)
{
    OrientationRow row;
    row.fill(value);
    return row;
}

// The cost index is the cost as a percentage of 1500, the cost of the benchmark in threeOptions:
// 900 gives 60. Peak heating follows from the number (option 20 has 60), so a mix-up between
// options shows in the figure.
OptionRecord option(int number, std::string name, int glazingType, int shading, double daylight, double cost,
                    double peakCooling)
{
    OptionRecord r;
    r.number = number;
    r.name = std::move(name);
    r.glazingType = glazingType;
    r.shading = shading;
    r.daylightFactor = daylight;
    r.cost = cost;
    r.costIndex = cost / 15.0;
    r.peakHeating = same(40.0 + number);
    r.peakCooling = same(peakCooling);
    r.peakSolar = same(50.0);
    r.annualHeating = same(10.0);
    r.annualCooling = same(20.0);
    return r;
}

// Options 4, 9 and 20 (not numbered from 1), two glazing types of their own,
// costs above 1000.
FacadeDataset threeOptions()
{
    // The records go in as 20, 4, 9 so that the ascending order the tests expect has to come from
    // fromRecords and not from the input.
    return FacadeDataset::fromRecords({option(20, "Gamma", 2, WithoutShading, 1.0, 900, 100),
                                       option(4, "Alpha", 1, WithoutShading, 3.0, 1200, 120),
                                       option(9, "Beta", 2, WithShading, 5.5, 1500, 80)},
                                      {"Single", "Double"}, 9);
}

// Keeps the order of the explanation's list, so comparing the result with a literal vector checks
// the order as well as the members.
std::vector<int> passing(const Explanation& e)
{
    std::vector<int> options;
    for (const OptionExplanation& o : e.options) {
        if (o.passes())
            options.push_back(o.option);
    }
    return options;
}

TEST(ThreeOptions, HoldTheirNumbersNamesAndTypesInAscendingOrder)
{
    const FacadeDataset d = threeOptions();
    EXPECT_EQ(d.optionCount(), 3);
    EXPECT_EQ(std::vector<int>(d.optionNumbers().begin(), d.optionNumbers().end()), (std::vector<int>{4, 9, 20}));
    EXPECT_EQ(d.optionName(9), "Beta");
    EXPECT_EQ(d.glazingTypeName(20), "Double");
    EXPECT_EQ(d.benchmarkOption(), 9);
    // 5 lies between two numbers in use, so a check of the range 4 to 20 alone would get this
    // wrong.
    EXPECT_FALSE(d.hasOption(5));
    EXPECT_EQ(d.FacCost(4), 1200);
    // 40 + 20, read at orientation 8, the last one: orientations count from 1 here, while the rows
    // behind them are indexed from 0.
    EXPECT_EQ(d.PeakHeating(20, 8), 60.0);
    EXPECT_EQ(d.record(9).peakCooling, same(80));
}

// Option 4 costs exactly 1200 and must pass, as a threshold includes its own value. Option 9
// breaks both rules, so its failures show their order too: the cost first, then the shading.
TEST(ThreeOptions, FilterAndExplanationGiveTheSameAnswer)
{
    const FacadeDataset d = threeOptions();
    FilterCriteria c;
    c.threshold(CriterionId::Cost) = 1200;
    c.withoutShading = true;
    const FilterResult result = runFilter(d, "East", c);
    // Sorted by number: as text, "Option 20" would come before "Option 4".
    EXPECT_EQ(result.entries, (std::vector<std::string>{"Option 4", "Option 20"}));
    EXPECT_EQ(result.OptionPass.passingOptions(), (std::vector<int>{4, 20}));
    // Asking the result about a number the dataset does not hold gives false, whereas the
    // explanation's of() throws for the same number below.
    EXPECT_FALSE(result.OptionPass.passes(5));
    const Explanation e = explainOptions(d, "East", c);
    EXPECT_EQ(passing(e), (std::vector<int>{4, 20}));
    ASSERT_EQ(e.of(9).failures.size(), 2u);
    // The percentage is the excess over the threshold: (1500 - 1200) / 1200 = 25 %.
    EXPECT_EQ(failureText(e.of(9).failures[0], d), "Façade cost 1500 > 1200 (+25.0 %)");
    EXPECT_EQ(failureText(e.of(9).failures[1], d), "Has a shading device");
    EXPECT_THROW(e.of(5), std::out_of_range);
}

// Type 2 is "Double" only because this dataset's own list says so. Option 20 has a peak cooling of
// exactly 100 and passes; option 4 fails on cooling (120) and on its type.
TEST(ThreeOptions, GlazingTypesAreTheDatasetsOwn)
{
    const FacadeDataset d = threeOptions();
    FilterCriteria c;
    c.glazingType = 2;
    c.threshold(CriterionId::PeakCooling) = 100;
    const Explanation e = explainOptions(d, "North", c);
    EXPECT_EQ(passing(e), (std::vector<int>{9, 20}));
    EXPECT_EQ(runFilter(d, "North", c).OptionPass.passingOptions(), (std::vector<int>{9, 20}));
    // The glazing failure comes after the threshold failures, hence back().
    EXPECT_EQ(failureText(e.of(4).failures.back(), d), "Glazing type Single, not Double");
}

TEST(ThreeOptions, RangesReachBeyondAThousand)
{
    // Orientation 3 is an arbitrary pick: cost and daylight factor have one value per option,
    // whatever the orientation.
    const CriterionRanges ranges = criterionRanges(threeOptions(), 3);
    const CriterionRange cost = ranges[thresholdPosition(CriterionId::Cost)];
    EXPECT_EQ(cost.min, 900);
    EXPECT_EQ(cost.max, 1500);
    const CriterionRange daylight = ranges[thresholdPosition(CriterionId::DaylightFactor)];
    EXPECT_EQ(daylight.min, 1.0);
    EXPECT_EQ(daylight.max, 5.5);
}

// Lower is better for both cost and cooling. Option 20 (900, 100) beats option 4 (1200, 120) on
// both. Option 9 (1500, 80) is the dearest but cools best, so nothing beats it, and being dearer
// it cannot beat option 4 either.
TEST(ThreeOptions, FrontNamesWhoBeatsWhom)
{
    const FacadeDataset d = threeOptions();
    const std::vector<Criterion> costAndCooling = {criterion(CriterionId::Cost), criterion(CriterionId::PeakCooling)};
    const ParetoFront front = paretoFront(d, 3, costAndCooling, {4, 9, 20});
    EXPECT_EQ(front.front, (std::vector<int>{9, 20}));
    EXPECT_EQ(front.member(4).dominatedBy, 20);
    // Daylight counts the other way, higher being better. From 20 to 4 to 9 the cost rises 900,
    // 1200, 1500 and the daylight 1.0, 3.0, 5.5, so each option is ahead of the others on one of
    // the two and none drops out.
    const std::vector<Criterion> costAndDaylight = {criterion(CriterionId::Cost),
                                                    criterion(CriterionId::DaylightFactor)};
    EXPECT_EQ(paretoFront(d, 3, costAndDaylight, {4, 9, 20}).front, (std::vector<int>{4, 9, 20}));
}

TEST(OwnFigures, JoinTheCriteriaInUseAndRankLikeAnyOther)
{
    std::vector<OptionRecord> records = {option(1, "Low carbon", 1, WithoutShading, 2, 500, 90),
                                         option(2, "High carbon", 1, WithoutShading, 2, 400, 90)};
    // Each record carries one row per own figure, in the order of the OwnFigure list handed to
    // fromRecords.
    records[0].own = {same(35.5)};
    records[1].own = {same(80)};
    records[1].own[0][4] = 20;  // lowest of all facing south
    const FacadeDataset d = FacadeDataset::fromRecords(
        records, {"Single"}, 1, {OwnFigure::named("embodied_carbon", "kgCO2e/m² façade area", false)});
    const std::vector<Criterion> criteria = criteriaInUse(d);
    ASSERT_EQ(criteria.size(), CriterionCatalogue.size() + 1);
    // The key is the column name with a hyphen for the underscore; the label and direction checked
    // below are derived from what OwnFigure::named was given.
    const std::optional<Criterion> carbon = criterionByKey(criteria, "embodied-carbon");
    ASSERT_TRUE(carbon);
    EXPECT_EQ(carbon->field, "embodied_carbon");
    EXPECT_EQ(carbon->label, "Embodied carbon");
    EXPECT_EQ(carbon->unit, "kgCO2e/m² façade area");
    EXPECT_TRUE(carbon->lowerIsBetter());
    EXPECT_EQ(carbon->valueOf(d, 2, 5), 20);
    // At orientation 1 the figures are 35.5 and 80, so option 1 leads. At orientation 5, row index
    // 4, option 2 has 20 and the order turns round.
    EXPECT_EQ(sortedBest(d, *carbon, 1, {1, 2}), (std::vector<int>{1, 2}));
    EXPECT_EQ(sortedBest(d, *carbon, 5, {1, 2}), (std::vector<int>{2, 1}));
    EXPECT_EQ(d.record(2).own, records[1].own);
    // The record has no own row although a figure is declared, so the two lists differ in length
    // and the dataset is refused.
    EXPECT_THROW(FacadeDataset::fromRecords({option(1, "A", 1, 1, 1, 1, 1)}, {"Single"}, 1,
                                            {OwnFigure::named("u_value", "W/m²K", false)}),
                 std::invalid_argument);
}

// The dataset file names its columns in the dataset library, which cannot
// see the catalogue: every figure a record carries must have its column.
TEST(DatasetColumns, NameEveryFigureARecordCarries)
{
    const FacadeDataset d;
    // Both values of the flag are needed to cover the stored figures; a column without a name is
    // reported by its field.
    for (bool byOrientation : {false, true}) {
        for (const Criterion& c : storedCriteria(d, byOrientation))
            EXPECT_NE(std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), c.field),
                      DatasetColumnNames.end())
                << c.field;
    }
}

// Each refused call breaks one rule and keeps the others, so that the exception can be put down to
// that rule. The last call is the valid form of the same record and shows that the helper itself
// is not what throws.
TEST(FromRecords, RefusesWhatNoDatasetCanHold)
{
    const auto make = [](std::vector<OptionRecord> records, int benchmark) {
        return FacadeDataset::fromRecords(std::move(records), {"Single"}, benchmark);
    };
    EXPECT_THROW(make({}, 1), std::invalid_argument);
    EXPECT_THROW(make({option(1, "A", 1, 1, 1, 1, 1), option(1, "B", 1, 1, 1, 1, 1)}, 1), std::invalid_argument);
    // The benchmark is 0 as well, so it does name a record and only the number 0 is left to object
    // to.
    EXPECT_THROW(make({option(0, "A", 1, 1, 1, 1, 1)}, 0), std::invalid_argument);
    // Type 2 with a list of one name: a glazing type is a position in that list, counted from 1.
    EXPECT_THROW(make({option(1, "A", 2, 1, 1, 1, 1)}, 1), std::invalid_argument);
    EXPECT_THROW(make({option(1, "A", 1, 3, 1, 1, 1)}, 1), std::invalid_argument);
    EXPECT_THROW(make({option(1, "A", 1, 1, 1, 1, 1)}, 2), std::invalid_argument);
    EXPECT_NO_THROW(make({option(1, "A", 1, 1, 1, 1, 1)}, 1));
}

// 2,000 options numbered 5, 8, 11, ... with figures drawn at random.
class GeneratedDataset : public testing::Test {
protected:
    static constexpr int Count = 2000;

    // GoogleTest builds the fixture anew for each test, and the fixed seed gives each of them the
    // same records.
    GeneratedDataset()
    {
        std::mt19937 random(20261216);
        std::uniform_real_distribution<double> figure(0.0, 300.0);
        for (int i = 0; i < Count; ++i) {
            // Numbers run from 5 to 6002 in steps of 3, so a number is never its own position.
            // Daylight falls between 0 and 10 and cost between 200 and 1700; the cooling of 0 is
            // overwritten in the loop below.
            OptionRecord r = option(5 + 3 * i, "Option " + std::to_string(i), 1 + i % 3, 1 + i % 2,
                                    figure(random) / 30.0, 200 + figure(random) * 5, 0);
            for (OrientationRow* row :
                 {&r.peakHeating, &r.peakCooling, &r.peakSolar, &r.annualHeating, &r.annualCooling})
                for (double& value : *row)
                    value = std::round(figure(random) * 10) / 10;
            records.push_back(r);
        }
        // The records stay in the fixture beside the dataset made from them, so that expected
        // answers can be read without going through the dataset's own code.
        dataset = FacadeDataset::fromRecords(records, {"A", "B", "C"}, 5);
    }

    // Whether a record passes, read straight from its figures.
    static bool plainlyPasses(const OptionRecord& r, int o, double maxCooling, double minDaylight, bool noShading)
    {
        // Orientations count from 1, rows from 0.
        const auto at = static_cast<std::size_t>(o - 1);
        return r.peakCooling[at] <= maxCooling && r.daylightFactor >= minDaylight
               && !(noShading && r.shading == WithShading);
    }

    std::vector<OptionRecord> records;
    FacadeDataset dataset;
};

TEST_F(GeneratedDataset, FilterExplanationAndAPlainReadingAgree)
{
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        const int o = 1 + run % OrientationCount;
        const double maxCooling = std::uniform_real_distribution<double>(0, 300)(random);
        const double minDaylight = std::uniform_real_distribution<double>(0, 10)(random);
        const bool noShading = run % 2 == 0;
        FilterCriteria c;
        c.threshold(CriterionId::PeakCooling) = maxCooling;
        c.threshold(CriterionId::DaylightFactor) = minDaylight;
        c.withoutShading = noShading;
        const std::string orientation(orientationName(o));
        // The records are in ascending order of number, so this list is too, and it can be
        // compared with the results as it stands.
        std::vector<int> expected;
        for (const OptionRecord& r : records) {
            if (plainlyPasses(r, o, maxCooling, minDaylight, noShading))
                expected.push_back(r.number);
        }
        EXPECT_EQ(runFilter(dataset, orientation, c).OptionPass.passingOptions(), expected);
        EXPECT_EQ(passing(explainOptions(dataset, orientation, c)), expected);
    }
}

TEST_F(GeneratedDataset, RangesAreThePlainExtremes)
{
    for (int o = 1; o <= OrientationCount; ++o) {
        const auto at = static_cast<std::size_t>(o - 1);
        // Several options may share an extreme, since the figures are rounded to one decimal. Only
        // the values are compared below, so it does not matter which of them is found.
        const auto [low, high] =
            std::minmax_element(records.begin(), records.end(),
                                [at](const auto& a, const auto& b) { return a.peakSolar[at] < b.peakSolar[at]; });
        const CriterionRange solar = criterionRanges(dataset, o)[thresholdPosition(CriterionId::PeakSolar)];
        EXPECT_EQ(solar.min, low->peakSolar[at]);
        EXPECT_EQ(solar.max, high->peakSolar[at]);
    }
}

TEST_F(GeneratedDataset, FrontMatchesBruteForce)
{
    const int o = 6;
    const auto at = static_cast<std::size_t>(o - 1);
    const auto total = [at](const OptionRecord& r) { return r.annualHeating[at] + r.annualCooling[at]; };
    std::vector<int> expected;
    for (const OptionRecord& a : records) {
        const bool beaten = std::any_of(records.begin(), records.end(), [&](const OptionRecord& b) {
            // Beaten means no worse on both figures and better on at least one. Without the last
            // part an option would beat itself, and two options with equal figures would remove
            // each other from the front.
            return b.cost <= a.cost && total(b) <= total(a) && (b.cost < a.cost || total(b) < total(a));
        });
        if (!beaten)
            expected.push_back(a.number);
    }
    const std::vector<Criterion> objectives = {criterion(CriterionId::Cost), criterion(CriterionId::AnnualTotal)};
    const std::span<const int> all = dataset.optionNumbers();
    // The front is expected in ascending order of number, as the brute force above collects it.
    EXPECT_EQ(paretoFront(dataset, o, objectives, std::vector<int>(all.begin(), all.end())).front, expected);
}

}  // namespace
}  // namespace vitrana
