// What it would take an option to pass, on a fixture whose answers can be
// read off its figures.
#include "RankingFixtures.h"

#include "core/selection/PassingChanges.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

using test::rankedRecord;

OptionRecord withShading(OptionRecord r)
{
    r.shading = WithShading;
    return r;
}

// Thresholds cost ≤ 150, peak cooling ≤ 100, daylight ≥ 2 (a bound), and no
// shading device.
FacadeDataset sevenOptions()
{
    return test::datasetOf({
        rankedRecord(1, 100, 10, 10, 3.0, 50),   // passes
        rankedRecord(2, 200, 10, 10, 3.0, 150),  // cost and cooling
        rankedRecord(3, 120, 10, 10, 3.0, 130),  // cooling alone
        rankedRecord(4, 180, 10, 10, 3.0, 90),   // cost alone
        rankedRecord(5, 250, 10, 10, 3.0, 60),   // cost alone, further out
        rankedRecord(6, 200, 10, 10, 1.0, 150),  // cost, cooling and daylight
        withShading(rankedRecord(7, 160, 10, 10, 3.0, 50)),
    });
}

FilterCriteria criteria()
{
    FilterCriteria c;
    c.threshold(CriterionId::Cost) = 150;
    c.threshold(CriterionId::PeakCooling) = 100;
    c.withoutShading = true;
    c.bounds.push_back({criterion(CriterionId::DaylightFactor), Limit::AtLeast, 2.0});
    return c;
}

struct Expected {
    FilterCriterion criterion;
    double threshold;
    double to;
    std::vector<int> alsoAdmits;
};

TEST(PassingChanges, EachOptionOfTheFixture)
{
    const FacadeDataset d = sevenOptions();
    const Explanation e = explainOptions(d, "North", criteria());
    struct Case {
        int option;
        bool passes;
        std::vector<Expected> relaxations;
    };
    const std::vector<Case> cases = {
        {1, true, {}},
        {2, false, {{FilterCriterion::PeakCooling, 100, 150, {3}}, {FilterCriterion::Cost, 150, 200, {4}}}},
        {3, false, {{FilterCriterion::PeakCooling, 100, 130, {}}}},
        {5, false, {{FilterCriterion::Cost, 150, 250, {4}}}},
        {6,
         false,
         {{FilterCriterion::PeakCooling, 100, 150, {3}},
          {FilterCriterion::Cost, 150, 200, {4}},
          {FilterCriterion::Bound, 2, 1, {}}}},
        // The shading device cannot be moved; the cost can, and lets no one in.
        {7, false, {{FilterCriterion::Cost, 150, 160, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const PassingChanges changes = passingChanges(e, c.option);
        EXPECT_EQ(changes.passes, c.passes);
        ASSERT_EQ(changes.relaxations.size(), c.relaxations.size());
        for (std::size_t i = 0; i < c.relaxations.size(); ++i) {
            const Relaxation& r = changes.relaxations[i];
            EXPECT_EQ(r.criterion, c.relaxations[i].criterion);
            EXPECT_EQ(r.threshold, c.relaxations[i].threshold);
            EXPECT_EQ(r.to, c.relaxations[i].to);
            EXPECT_EQ(r.alsoAdmits, c.relaxations[i].alsoAdmits);
            EXPECT_EQ(r.bound.has_value(), r.criterion == FilterCriterion::Bound);
        }
    }
}

}  // namespace
}  // namespace vitrana
