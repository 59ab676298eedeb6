/*
 * Checks the Pareto front and the sorted list of façade options. The front from paretoFront is
 * compared, option by option, with a search that applies the definition of dominance to every
 * pair, for each orientation and five sets of objectives. paretoFrontOfRows, which takes bare
 * figures, is checked on small tables that can be worked by hand. The remaining tests cover
 * subsets of options, the order by a single objective and the keys of the criteria.
 */
#include "core/selection/ParetoFront.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vitrana {
namespace {

// The tests count on options numbered 1 to 37 without gaps, so option a is found at members[a -
// 1].
constexpr int BuiltInCount = 37;

std::vector<int> allOptions()
{
    std::vector<int> options(BuiltInCount);
    std::iota(options.begin(), options.end(), 1);
    return options;
}

std::vector<Criterion> criteria(std::initializer_list<CriterionId> ids)
{
    std::vector<Criterion> list;
    for (CriterionId id : ids)
        list.push_back(criterion(id));
    return list;
}

// Straight from the definition: b dominates a when it is no worse anywhere
// and better somewhere, each objective read in its own direction.
bool bruteDominates(const FacadeDataset& d, int orientation, const std::vector<Criterion>& objectives, int b, int a)
{
    // Stays false when all figures are equal, so equal options never dominate each other.
    bool better = false;
    for (const Criterion& objective : objectives) {
        const double vb = objective.valueOf(d, b, orientation);
        const double va = objective.valueOf(d, a, orientation);
        const bool worse = objective.lowerIsBetter() ? vb > va : vb < va;
        if (worse)
            return false;
        // Reached only when b is not worse in this objective, so a difference of either sign means
        // that b is better.
        better = better || vb != va;
    }
    return better;
}

struct ObjectiveSet {
    std::string name;
    std::vector<Criterion> objectives;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show the
// struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const ObjectiveSet& set) { return out << set.name; }

class FrontAgainstBruteForce : public testing::TestWithParam<ObjectiveSet> {};

TEST_P(FrontAgainstBruteForce, EveryOrientation)
{
    const FacadeDataset d = FacadeDataset::loaded();
    const std::vector<Criterion>& objectives = GetParam().objectives;
    for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
        SCOPED_TRACE(std::string(orientationName(orientation)));
        const ParetoFront front = paretoFront(d, orientation, objectives, allOptions());
        ASSERT_EQ(front.members.size(), std::size_t(BuiltInCount));
        std::vector<int> expectedFront;
        for (int a = 1; a <= BuiltInCount; ++a) {
            std::optional<int> expectedBy;
            // The search stops at the first option that dominates a, so expectedBy is the lowest
            // number among them, and dominatedBy has to name that same one.
            for (int b = 1; b <= BuiltInCount && !expectedBy; ++b) {
                if (b != a && bruteDominates(d, orientation, objectives, b, a))
                    expectedBy = b;
            }
            // Dominated options are listed too, in ascending order of number, which is what makes
            // this index valid.
            const FrontMember& member = front.members[std::size_t(a - 1)];
            EXPECT_EQ(member.option, a);
            EXPECT_EQ(member.onFront, !expectedBy) << "option " << a;
            EXPECT_EQ(member.dominatedBy, expectedBy) << "option " << a;
            if (!expectedBy)
                expectedFront.push_back(a);
        }
        EXPECT_EQ(front.front, expectedFront);
        // Dominance cannot run in a circle, so a finite set of options keeps at least one that
        // nothing dominates.
        EXPECT_FALSE(front.front.empty());
    }
}

// The name of each set becomes part of the test name, so it has to be unique and free of blanks
// and punctuation. Sets with daylight mix an objective where higher is better with ones where
// lower is better.
INSTANTIATE_TEST_SUITE_P(
    ObjectiveSets, FrontAgainstBruteForce,
    testing::Values(ObjectiveSet{"CostAnnualTotal", criteria({CriterionId::Cost, CriterionId::AnnualTotal})},
                    ObjectiveSet{"CostDaylight", criteria({CriterionId::Cost, CriterionId::DaylightFactor})},
                    ObjectiveSet{"PeakLoads", criteria({CriterionId::PeakHeating, CriterionId::PeakCooling,
                                                        CriterionId::PeakSolar})},
                    ObjectiveSet{"AnnualAndDaylight", criteria({CriterionId::AnnualHeating, CriterionId::AnnualCooling,
                                                                CriterionId::DaylightFactor})},
                    ObjectiveSet{"AllEight", rankingCriteria(CriterionCatalogue)}),
    [](const testing::TestParamInfo<ObjectiveSet>& info) { return info.param.name; });

// Five options over two figures, lower better: 2 and 4 are equal, 3 is
// beaten by both of them and by nobody lower, 5 equals 1 in one figure and
// is worse in the other.
TEST(FrontOfRows, EqualOptionsAreAllOnTheFront)
{
    const std::vector<int> options = {1, 2, 3, 4, 5};
    // Two figures per option, one option after the other: 1 is (10, 50), 2 is (20, 20), 3 is (30,
    // 30), 4 is (20, 20) and 5 is (10, 60).
    const std::vector<double> costs = {10, 50, 20, 20, 30, 30, 20, 20, 10, 60};
    const ParetoFront front = paretoFrontOfRows(options, costs, 2);
    EXPECT_EQ(front.front, (std::vector<int>{1, 2, 4}));
    // Both 2 and 4 dominate option 3; the lower number is reported.
    EXPECT_EQ(front.members[2].dominatedBy, 2);
    EXPECT_EQ(front.members[4].dominatedBy, 1);
    EXPECT_FALSE(front.members[3].dominatedBy);
}

TEST(FrontOfRows, IdenticalRowsNeverDominateEachOther)
{
    const std::vector<int> options = {7, 8, 9};
    // Three options of two figures take six values. Numbering the options from 7 shows that the
    // front holds option numbers and not row positions.
    const std::vector<double> costs(6, 3.5);
    EXPECT_EQ(paretoFrontOfRows(options, costs, 2).front, options);
}

TEST(ParetoFront, SubsetIsTakenInOptionOrderOnce)
{
    const FacadeDataset d = FacadeDataset::loaded();
    const std::vector<Criterion> objectives = criteria({CriterionId::Cost, CriterionId::AnnualTotal});
    // The repeated 30 counts once and the order given does not matter: the members are 4, 12 and
    // 30.
    const ParetoFront front = paretoFront(d, 6, objectives, {30, 4, 30, 12});
    ASSERT_EQ(front.members.size(), 3u);
    EXPECT_EQ(front.members[0].option, 4);
    EXPECT_EQ(front.members[2].option, 30);
    // No options give an empty front and no error, and a single option has nothing to dominate it.
    EXPECT_TRUE(paretoFront(d, 6, objectives, {}).front.empty());
    EXPECT_EQ(paretoFront(d, 6, objectives, {17}).front, std::vector<int>{17});
}

TEST(SortedBest, LowerFirstExceptDaylightTiesByOptionNumber)
{
    const FacadeDataset d = FacadeDataset::loaded();
    for (const Criterion& objective :
         criteria({CriterionId::Cost, CriterionId::DaylightFactor, CriterionId::AnnualTotal})) {
        const std::vector<int> sorted = sortedBest(d, objective, 3, allOptions());
        ASSERT_EQ(sorted.size(), std::size_t(BuiltInCount));
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const double before = objective.valueOf(d, sorted[i - 1], 3);
            const double after = objective.valueOf(d, sorted[i], 3);
            const bool inOrder = objective.lowerIsBetter() ? before < after : before > after;
            // Equal figures have to come in strictly ascending option number, which also rules out
            // an option listed twice.
            EXPECT_TRUE(inOrder || (before == after && sorted[i - 1] < sorted[i])) << objective.key << i;
        }
    }
}

TEST(Objectives, KeysReadBackAndAnnualTotalAddsBothDemands)
{
    const FacadeDataset d = FacadeDataset::loaded();
    for (const Criterion& c : CriterionCatalogue)
        EXPECT_EQ(criterionByKey(CriterionCatalogue, c.key)->key, c.key);
    // The catalogue's key is spelled with a hyphen, and this lookup does not take the underscore
    // spelling.
    EXPECT_FALSE(criterionByKey(CriterionCatalogue, "annual_total"));
    EXPECT_DOUBLE_EQ(criterion(CriterionId::AnnualTotal).valueOf(d, 9, 4),
                     d.AnnualHeating(9, 4) + d.AnnualCooling(9, 4));
}

}  // namespace
}  // namespace vitrana
