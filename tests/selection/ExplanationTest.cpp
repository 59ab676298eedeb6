/*
 * Checks that the explanation of why options fail agrees with the filter, which only lists those
 * that pass. Random inputs go through both runFilter and explainOptions, and status and passing
 * options must match. The remaining tests set a few inputs, build an Explanation from them and
 * read shortfalls, near misses, counts per criterion and failure texts from it.
 */
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"

#include <gtest/gtest.h>

#include <random>

namespace vitrana {
namespace {

// Loaded at the first call and then kept, so the tests that need a dataset only for failureText
// share one copy.
const FacadeDataset& builtIn()
{
    static const FacadeDataset dataset = FacadeDataset::loaded();
    return dataset;
}

// Turns the options without a failure into the entry texts the filter uses, in the explanation's
// order, so that comparing the two lists also compares their order.
std::vector<std::string> passingEntries(const Explanation& explanation)
{
    std::vector<std::string> entries;
    for (const OptionExplanation& option : explanation.options) {
        if (option.passes())
            entries.push_back(resultEntry(option.option));
    }
    return entries;
}

// Threshold texts as a user might type them, the lenient reading's corners
// among them.
std::string randomThresholdText(std::mt19937& random)
{
    static const std::vector<std::string> odd = {"",     "abc",   " 8 5.5", "-3",   "1e400", "-1e400", "&H40",
                                                 "1,5",  "0",     "-0",     "4.4",  "99.1",  "6.8",    "1e-320",
                                                 "&O77", "100 W", ".5",     "+120", "E5",    "\t42\n"};
    // About one text in three comes from the odd ones; the others are plain numbers up to 700 with
    // six decimals.
    std::uniform_int_distribution<int> pick(0, 2);
    if (pick(random) == 0)
        return odd[std::uniform_int_distribution<std::size_t>(0, odd.size() - 1)(random)];
    std::uniform_real_distribution<double> value(0.0, 700.0);
    return std::to_string(value(random));
}

FilterInputs randomInputs(std::mt19937& random)
{
    // Seven criteria at 0.4 give 2.8 ticked on average, which leaves room for options that pass,
    // fail once or fail several times.
    std::bernoulli_distribution tick(0.4);
    FilterInputs in;
    // The draw goes one past the last name, and that extra value becomes "north", which in lower
    // case is no orientation name. Runs with a peak criterion ticked then reach the refusal.
    const int orientation = std::uniform_int_distribution<int>(0, OrientationCount)(random);
    in.orientationText = orientation == OrientationCount ? "north" : std::string(OrientationNames[orientation]);
    in.threshold(CriterionId::PeakHeating).ticked = tick(random);
    in.threshold(CriterionId::PeakCooling).ticked = tick(random);
    in.threshold(CriterionId::PeakSolar).ticked = tick(random);
    in.threshold(CriterionId::DaylightFactor).ticked = tick(random);
    in.threshold(CriterionId::Cost).ticked = tick(random);
    in.glazingTypeTicked = tick(random);
    in.shadingTicked = tick(random);
    in.threshold(CriterionId::PeakHeating).text = randomThresholdText(random);
    in.threshold(CriterionId::PeakCooling).text = randomThresholdText(random);
    in.threshold(CriterionId::PeakSolar).text = randomThresholdText(random);
    in.threshold(CriterionId::DaylightFactor).text = randomThresholdText(random);
    in.threshold(CriterionId::Cost).text = randomThresholdText(random);
    // -1 means that nothing is selected, so a ticked glazing type is also tried without a choice.
    in.glazingIndex = std::uniform_int_distribution<int>(-1, int(GlazingTypeEntries.size()) - 1)(random);
    return in;
}

// Daylight factor has a minimum and the other numeric criteria a maximum, so the side on which a
// failing value lies depends on the criterion. The comparisons are strict because a value equal to
// its threshold passes and must not be reported.
void expectFailureOnWrongSide(const Failure& f)
{
    EXPECT_GT(f.shortfall, 0.0);
    if (f.criterion == FilterCriterion::Daylight)
        EXPECT_LT(f.value, f.threshold);
    else
        EXPECT_GT(f.value, f.threshold);
    // A percentage of a zero threshold does not exist, so relative must be empty there. Where it
    // is present it may be 0, although the shortfall itself may not.
    if (f.relative) {
        EXPECT_NE(f.threshold, 0.0);
        EXPECT_GE(*f.relative, 0.0);
    }
}

TEST(Explanation, PassingSetIsAlwaysTheFiltersList)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    // The fixed seed gives the same inputs on every run with the same standard library, so a
    // reported run number can be reproduced.
    std::mt19937 random(20261216);
    for (int run = 0; run < 3000; ++run) {
        const FilterInputs in = randomInputs(random);
        SCOPED_TRACE("run " + std::to_string(run));
        const FilterResult filtered = runFilter(dataset, in);
        const Explanation explanation = explainOptions(dataset, in);
        ASSERT_EQ(explanation.status, filtered.status);
        // A refused filter has no list to compare, and the explanation must then be empty too
        // instead of holding options without failures, which would count as passing.
        if (filtered.status != FilterStatus::Done) {
            EXPECT_TRUE(explanation.options.empty());
            continue;
        }
        ASSERT_EQ(explanation.options.size(), std::size_t(37));
        EXPECT_EQ(passingEntries(explanation), filtered.entries);
        for (const OptionExplanation& option : explanation.options) {
            for (const Failure& failure : option.failures) {
                // Glazing type and shading have no value on one side of a threshold, so only
                // numeric failures are checked.
                if (isNumeric(failure.criterion))
                    expectFailureOnWrongSide(failure);
            }
        }
    }
}

// A test fills in the inputs and then calls explain(), which reads them at that moment. After
// changing an input, call it again: an Explanation already returned does not follow the change.
class ExplainNorth : public testing::Test {
protected:
    Explanation explain() const { return explainOptions(m_dataset, in); }

    FilterInputs in;

private:
    FacadeDataset m_dataset = FacadeDataset::loaded();
};

// Option 1 has a peak heating of 99.1 against 99. The shortfall is 0.1, and 0.1 / 99 is 0.101 %,
// shown as 0.1 %.
TEST_F(ExplainNorth, PeakHeatingJustAboveItsThresholdIsANearMiss)
{
    in.threshold(CriterionId::PeakHeating).ticked = true;
    in.threshold(CriterionId::PeakHeating).text = "99";
    const Explanation explanation = explain();
    const OptionExplanation& first = explanation.of(1);
    ASSERT_EQ(first.failures.size(), 1u);
    const Failure& f = first.failures.front();
    EXPECT_EQ(f.criterion, FilterCriterion::PeakHeating);
    EXPECT_DOUBLE_EQ(f.value, 99.1);
    EXPECT_DOUBLE_EQ(f.threshold, 99.0);
    // In doubles 99.1 - 99 is not exactly 0.1, hence the tolerance.
    EXPECT_NEAR(f.shortfall, 0.1, 1e-12);
    ASSERT_TRUE(f.relative);
    EXPECT_NEAR(*f.relative, 0.1 / 99 * 100, 1e-6);
    EXPECT_EQ(failureText(f, builtIn()), "Peak heating 99.1 > 99 (+0.1 %)");
    const std::vector<int> misses = nearMisses(explanation, 10);
    EXPECT_EQ(misses.front(), 1);
}

// The plus sign in the text counts how much is missing, not the direction: 6.8 lies 0.01 below
// 6.81, and 0.01 / 6.81 is 0.147 %, shown as +0.1 %.
TEST_F(ExplainNorth, DaylightShortfallIsCountedBelowTheMinimum)
{
    in.threshold(CriterionId::DaylightFactor).ticked = true;
    in.threshold(CriterionId::DaylightFactor).text = "6.81";
    const Explanation explanation = explain();
    const Failure& f = explanation.of(27).failures.at(0);
    EXPECT_EQ(f.criterion, FilterCriterion::Daylight);
    EXPECT_NEAR(f.shortfall, 0.01, 1e-12);
    EXPECT_EQ(failureText(f, builtIn()), "Daylight factor 6.8 < 6.81 (+0.1 %)");
}

// "abc" reads as 0, which every cost exceeds. With no relative shortfall to compare, even a limit
// of 1e9 % admits none of the options.
TEST_F(ExplainNorth, ZeroThresholdHasNoRelativeShortfallAndNoNearMiss)
{
    in.threshold(CriterionId::Cost).ticked = true;
    in.threshold(CriterionId::Cost).text = "abc";
    const Explanation explanation = explain();
    for (const OptionExplanation& option : explanation.options) {
        ASSERT_EQ(option.failures.size(), 1u);
        EXPECT_FALSE(option.failures[0].relative);
    }
    EXPECT_TRUE(nearMisses(explanation, 1e9).empty());
    // A position of 0 means that the text begins with these words; what follows is left open.
    EXPECT_EQ(failureText(explanation.of(5).failures[0], builtIn()).find("Façade cost "), 0u);
}

TEST_F(ExplainNorth, RelativeShortfallOnTheBoundaryCountsAsWithin)
{
    // Option 15's daylight factor 2.7 is 10 % short of 3, which in doubles
    // comes out a hair above 10 before rounding.
    in.threshold(CriterionId::DaylightFactor).ticked = true;
    in.threshold(CriterionId::DaylightFactor).text = "3";
    const Explanation explanation = explain();
    const OptionExplanation& option = explanation.of(15);
    ASSERT_EQ(option.failures.size(), 1u);
    // Compared exactly on purpose: without the rounding, the hair above 10 would make the next
    // check fail at a limit of 10. The limit of 9.99 shows that the rounding is not so coarse that
    // it lets closer limits through.
    EXPECT_EQ(*option.failures[0].relative, 10.0);
    EXPECT_TRUE(isNearMiss(option, 10));
    EXPECT_FALSE(isNearMiss(option, 9.99));
}

TEST_F(ExplainNorth, NearMissesAreSortedByRelativeShortfallThenOption)
{
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "60";
    const Explanation explanation = explain();
    const std::vector<int> misses = nearMisses(explanation, 25);
    ASSERT_FALSE(misses.empty());
    // Each entry is compared with the one before it. Equal shortfalls are in order only if the
    // lower option number comes first.
    for (std::size_t i = 1; i < misses.size(); ++i) {
        const double before = *explanation.of(misses[i - 1]).failures[0].relative;
        const double after = *explanation.of(misses[i]).failures[0].relative;
        EXPECT_TRUE(before < after || (before == after && misses[i - 1] < misses[i]));
    }
    // The list is also checked for completeness: an option is in it exactly when it has one
    // failure of at most 25 %. Only peak cooling is ticked and its threshold is 60, so a failure
    // here has a relative shortfall to read.
    for (const OptionExplanation& option : explanation.options) {
        const bool listed = std::find(misses.begin(), misses.end(), option.option) != misses.end();
        const bool within = option.failures.size() == 1 && *option.failures[0].relative <= 25;
        EXPECT_EQ(listed, within) << "option " << option.option;
    }
}

// Option 1 fails on a single criterion, as a near miss does, but a wrong glazing type has no
// distance that a limit could be compared with.
TEST_F(ExplainNorth, CategoricalFailuresAreNeverNearMisses)
{
    in.glazingTypeTicked = true;
    in.glazingIndex = 3;
    in.shadingTicked = true;
    const Explanation explanation = explain();
    EXPECT_TRUE(nearMisses(explanation, 100).empty());
    const OptionExplanation& first = explanation.of(1);
    ASSERT_EQ(first.failures.size(), 1u);
    EXPECT_EQ(first.failures[0].criterion, FilterCriterion::GlazingType);
    EXPECT_EQ(failureText(first.failures[0], builtIn()), "Glazing type Double Glazed, not Triple Glazed");
    const OptionExplanation& shaded = explanation.of(15);
    // Option 15 fails on both criteria, and shading is the last of its failures.
    EXPECT_EQ(shaded.failures.back().criterion, FilterCriterion::Shading);
    EXPECT_EQ(failureText(shaded.failures.back(), builtIn()), "Has a shading device");
    // Option 37 is the triple glazed one and passed on glazing type before; with nothing selected
    // it fails too, with a text of its own.
    in.glazingIndex = -1;
    const Explanation unselected = explain();
    EXPECT_EQ(failureText(unselected.of(37).failures.front(), builtIn()), "No glazing type is selected");
}

TEST_F(ExplainNorth, ImpactCountsExclusionsAndSoleFailures)
{
    in.shadingTicked = true;
    in.glazingTypeTicked = true;
    in.glazingIndex = 3;
    const Explanation explanation = explain();
    // There is one entry for each ticked criterion, in the order of the criteria and not of the
    // ticking: shading was ticked first but comes second.
    const std::vector<CriterionImpact> impact = criterionImpact(explanation);
    ASSERT_EQ(impact.size(), 2u);
    EXPECT_EQ(impact[0].criterion, FilterCriterion::GlazingType);
    EXPECT_EQ(impact[1].criterion, FilterCriterion::Shading);
    // 36 options are not triple glazed; 16 have a shading device, option 37 not.
    EXPECT_EQ(impact[0].excludes, 36);
    EXPECT_EQ(impact[1].excludes, 16);
    // The 16 shaded options are all among the 36 that are not triple glazed, so they fail on both
    // criteria. That leaves 20 failing on glazing type alone and none on shading alone.
    EXPECT_EQ(impact[0].onlyFailure, 36 - 16);
    EXPECT_EQ(impact[1].onlyFailure, 0);
}

// The unknown name matters only while a peak criterion is ticked. With cost ticked instead, all
// options are explained although the orientation is still unknown.
TEST_F(ExplainNorth, PeakCriterionWithoutOrientationIsRefusedLikeTheFilter)
{
    in.orientationText = "Nowhere";
    in.threshold(CriterionId::PeakSolar).ticked = true;
    EXPECT_EQ(explain().status, FilterStatus::UnknownOrientation);
    in.threshold(CriterionId::PeakSolar).ticked = false;
    in.threshold(CriterionId::Cost).ticked = true;
    EXPECT_EQ(explain().options.size(), std::size_t(37));
}

TEST(FailureText, InfiniteThresholdKeepsAReadableText)
{
    // A typed "-1e400" reads as minus infinity, so such a threshold can come from user input. As
    // relative is empty, the brackets hold the shortfall itself instead of a percentage.
    const Failure f{FilterCriterion::Cost, 400, -std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity(), std::nullopt};
    EXPECT_EQ(failureText(f, builtIn()), "Façade cost 400 > -Infinity (+Infinity)");
}

}  // namespace
}  // namespace vitrana
