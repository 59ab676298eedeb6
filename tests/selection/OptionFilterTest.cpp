/*
 * Runs the option filter on the loaded dataset and compares the options that pass with lists known
 * for that data. Each test sets the criteria in the shared inputs and calls run(), which also
 * checks that the two forms of the result, flags and entries, agree. An option passes only if it
 * meets every ticked criterion. Thresholds are given as text, as a user types them, and a value
 * equal to its threshold passes.
 */
#include "core/selection/FilterInputs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vitrana {
namespace {

// The numbers must be given in ascending order, because the lists are compared entry by entry and
// the filter lists options upwards.
std::vector<std::string> entriesFor(std::initializer_list<int> options)
{
    std::vector<std::string> entries;
    for (int option : options)
        entries.push_back(resultEntry(option));
    return entries;
}

// The loaded dataset numbers its options from 1 to 37.
std::vector<std::string> allEntries()
{
    std::vector<std::string> entries;
    for (int option = 1; option <= 37; ++option)
        entries.push_back(resultEntry(option));
    return entries;
}

// The flags and the entries must always describe the same options.
void expectConsistent(const FilterResult& result)
{
    // Rebuilt from the flags in ascending order, so the comparison also fails on entries that are
    // out of order or listed twice.
    std::vector<std::string> fromFlags;
    for (int option = 1; option <= 37; ++option) {
        if (result.OptionPass.passes(option))
            fromFlags.push_back(resultEntry(option));
    }
    EXPECT_EQ(fromFlags, result.entries);
    EXPECT_EQ(result.OptionPass.passingCount(), static_cast<int>(result.entries.size()));
}

// Inputs stay as they are between runs of one test, so a second run() starts from everything set
// for the first. Each test gets a fresh fixture.
class OptionFilter : public testing::Test {
protected:
    FilterResult run() const
    {
        FilterResult result = runFilter(m_dataset, inputs);
        expectConsistent(result);
        return result;
    }

    FilterInputs inputs;

private:
    FacadeDataset m_dataset = FacadeDataset::loaded();
};

TEST_F(OptionFilter, NothingTickedPassesEveryOption)
{
    const FilterResult result = run();
    EXPECT_EQ(result.status, FilterStatus::Done);
    EXPECT_EQ(result.entries, allEntries());
}

// The tick alone decides; this criterion has no threshold or choice to set.
TEST_F(OptionFilter, ShadingDropsOptionsWithShadingDevices)
{
    inputs.shadingTicked = true;
    EXPECT_EQ(run().entries, entriesFor({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 27, 28, 29, 30, 33, 35, 37}));
}

TEST_F(OptionFilter, TypicalUseAtSouthWest)
{
    inputs.orientationText = "South West";
    inputs.threshold(CriterionId::PeakCooling).ticked = true;
    inputs.threshold(CriterionId::PeakCooling).text = "100";
    inputs.shadingTicked = true;
    EXPECT_EQ(run().entries, entriesFor({8, 9, 12, 30, 33, 37}));
}

// Peak loads have a maximum and fail only above it. Option 1 has 99.1, and the typed "99.1" reads
// as the same double, so it passes; at 99 it fails, while option 3 is still below.
TEST_F(OptionFilter, PeakThresholdEqualToTheValuePasses)
{
    inputs.threshold(CriterionId::PeakHeating).ticked = true;
    inputs.threshold(CriterionId::PeakHeating).text = "99.1";
    const FilterResult atThreshold = run();
    EXPECT_TRUE(atThreshold.OptionPass.passes(1));
    inputs.threshold(CriterionId::PeakHeating).text = "99";
    const FilterResult below = run();
    EXPECT_FALSE(below.OptionPass.passes(1));
    EXPECT_TRUE(below.OptionPass.passes(3));
}

// Daylight factor has a minimum, the other way round from the peak loads. Options 27 and 29 have
// exactly 6.8, so they pass at 6.8 and drop out at 6.81.
TEST_F(OptionFilter, DaylightFailsOnlyStrictlyBelow)
{
    inputs.threshold(CriterionId::DaylightFactor).ticked = true;
    inputs.threshold(CriterionId::DaylightFactor).text = "6.8";
    const FilterResult atThreshold = run();
    EXPECT_TRUE(atThreshold.OptionPass.passes(27));
    EXPECT_TRUE(atThreshold.OptionPass.passes(29));
    EXPECT_EQ(atThreshold.entries, entriesFor({1, 2, 5, 6, 7, 8, 13, 14, 27, 29, 35, 37}));
    inputs.threshold(CriterionId::DaylightFactor).text = "6.81";
    const FilterResult above = run();
    EXPECT_FALSE(above.OptionPass.passes(27));
    EXPECT_FALSE(above.OptionPass.passes(29));
}

// Letters are not refused but read as 0, and no option costs that little. With 415 in the same box
// the cheapest options return.
TEST_F(OptionFilter, CostThresholdOfLettersReadsZero)
{
    inputs.threshold(CriterionId::Cost).ticked = true;
    inputs.threshold(CriterionId::Cost).text = "abc";
    EXPECT_TRUE(run().entries.empty());
    inputs.threshold(CriterionId::Cost).text = "415";
    EXPECT_EQ(run().entries, entriesFor({1, 2, 3, 4, 5, 6, 11, 12}));
}

// The glazing index is left as it starts out, with nothing selected. An empty list is a proper
// answer here, so the status is Done and not a refusal.
TEST_F(OptionFilter, GlazingTypeWithNothingSelectedPassesNoOption)
{
    inputs.glazingTypeTicked = true;
    const FilterResult result = run();
    EXPECT_EQ(result.status, FilterStatus::Done);
    EXPECT_TRUE(result.entries.empty());
    EXPECT_EQ(result.OptionPass.passingCount(), 0);
}

// The index counts from 0 in the list of glazing types: 3 is the type of option 37 alone, 2 that
// of options 33 to 36.
TEST_F(OptionFilter, GlazingTypeSelectsByListPosition)
{
    inputs.glazingTypeTicked = true;
    inputs.glazingIndex = 3;
    EXPECT_EQ(run().entries, entriesFor({37}));
    inputs.glazingIndex = 2;
    EXPECT_EQ(run().entries, entriesFor({33, 34, 35, 36}));
}

// If ticked, "abc" would read as 0 and exclude every option, and index 3 would leave only option
// 37. A full list therefore shows that neither was used.
TEST_F(OptionFilter, UntickedCriterionTextIsIgnored)
{
    inputs.threshold(CriterionId::Cost).text = "abc";
    inputs.glazingIndex = 3;
    EXPECT_EQ(run().entries, allEntries());
}

// Option 6 was excluded by the first run and option 37 passed it, so leftover flags or entries
// would show in the second. The index is still 3, but without its tick it no longer counts.
TEST_F(OptionFilter, SecondRunKeepsNothingOfTheFirst)
{
    inputs.glazingTypeTicked = true;
    inputs.glazingIndex = 3;
    EXPECT_EQ(run().entries, entriesFor({37}));
    inputs.glazingTypeTicked = false;
    inputs.threshold(CriterionId::DaylightFactor).ticked = true;
    inputs.threshold(CriterionId::DaylightFactor).text = "9";
    EXPECT_EQ(run().entries, entriesFor({6}));
}

// 41.7 is the lowest peak solar value for South, so only the option that has exactly this value
// passes.
TEST_F(OptionFilter, TypedExactNameCountsAsThatOrientation)
{
    inputs.orientationText = "South";
    inputs.threshold(CriterionId::PeakSolar).ticked = true;
    inputs.threshold(CriterionId::PeakSolar).text = "41.7";
    EXPECT_EQ(run().entries, entriesFor({36}));
}

// Names are matched by case, so "north" is unknown. Daylight factor does not depend on orientation
// and is still filtered.
TEST_F(OptionFilter, UnknownOrientationRefusesPeakCriteriaOnly)
{
    inputs.orientationText = "north";
    inputs.threshold(CriterionId::DaylightFactor).ticked = true;
    inputs.threshold(CriterionId::DaylightFactor).text = "9";
    EXPECT_EQ(run().entries, entriesFor({6}));

    inputs.threshold(CriterionId::PeakCooling).ticked = true;
    // Calls the filter directly because a refusal is expected. It applies to the whole result:
    // option 6, which passed on daylight factor just before, is not listed either.
    const FilterResult refused = runFilter(FacadeDataset::loaded(), inputs);
    EXPECT_EQ(refused.status, FilterStatus::UnknownOrientation);
    EXPECT_TRUE(refused.entries.empty());
}

TEST_F(OptionFilter, AllCriteriaTogether)
{
    inputs.orientationText = "East";
    // The right-hand ends of these chains set all seven ticks, so each criterion has a say in the
    // result.
    inputs.threshold(CriterionId::PeakHeating).ticked = inputs.threshold(CriterionId::PeakCooling).ticked =
        inputs.threshold(CriterionId::PeakSolar).ticked = true;
    inputs.threshold(CriterionId::DaylightFactor).ticked = inputs.threshold(CriterionId::Cost).ticked =
        inputs.glazingTypeTicked = inputs.shadingTicked = true;
    inputs.threshold(CriterionId::PeakHeating).text = "65";
    inputs.threshold(CriterionId::PeakCooling).text = "140";
    inputs.threshold(CriterionId::PeakSolar).text = "180";
    inputs.threshold(CriterionId::DaylightFactor).text = "4.5";
    inputs.threshold(CriterionId::Cost).text = "800";
    inputs.glazingIndex = 1;
    EXPECT_EQ(run().entries, entriesFor({27, 28, 29}));
    // Only the daylight minimum changes, from 4.5 to 5, and only option 28 drops out, so its
    // daylight factor lies between the two while options 27 and 29 reach 5.
    inputs.threshold(CriterionId::DaylightFactor).text = "5";
    EXPECT_EQ(run().entries, entriesFor({27, 29}));
}

}  // namespace
}  // namespace vitrana
