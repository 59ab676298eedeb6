/*
 * Holds the lowest and highest value shown for a criterion against texts written out by hand, once
 * for each of the eight orientation codes. A row's code goes through criterionRanges on the loaded
 * dataset, and criterionRangeTexts then turns the numbers into texts with the given decimal
 * separator. The comparison is made on those texts, so a changed figure and a changed format both
 * fail. A separate test takes the same path with a comma.
 */
#include "core/selection/CriterionRanges.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vitrana {
namespace {

// The extremes are kept as texts, so that a whole value such as "299" is also checked to show no
// decimal part.
struct PeakExtremes {
    int orientation;
    const char* heatingMin;
    const char* heatingMax;
    const char* coolingMin;
    const char* coolingMax;
    const char* solarMin;
    const char* solarMax;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const PeakExtremes& row, std::ostream* out) { *out << row.orientation; }

class RangesByOrientation : public testing::TestWithParam<PeakExtremes> {};

TEST_P(RangesByOrientation, ShowTheColumnExtremes)
{
    const PeakExtremes& e = GetParam();
    const CriterionRangeTexts texts = criterionRangeTexts(criterionRanges(FacadeDataset::loaded(), e.orientation), ".");
    // Looks a criterion up through thresholdPosition, so these checks do not depend on the order
    // of the texts.
    const auto at = [&](CriterionId c) { return texts[thresholdPosition(c)]; };
    EXPECT_EQ(at(CriterionId::PeakHeating).min, e.heatingMin);
    EXPECT_EQ(at(CriterionId::PeakHeating).max, e.heatingMax);
    EXPECT_EQ(at(CriterionId::PeakCooling).min, e.coolingMin);
    EXPECT_EQ(at(CriterionId::PeakCooling).max, e.coolingMax);
    EXPECT_EQ(at(CriterionId::PeakSolar).min, e.solarMin);
    EXPECT_EQ(at(CriterionId::PeakSolar).max, e.solarMax);
    // Daylight factor and cost do not vary with orientation.
    EXPECT_EQ(at(CriterionId::DaylightFactor).min, "0.83");
    EXPECT_EQ(at(CriterionId::DaylightFactor).max, "9.36");
    EXPECT_EQ(at(CriterionId::Cost).min, "400");
    EXPECT_EQ(at(CriterionId::Cost).max, "815");
}

INSTANTIATE_TEST_SUITE_P(Orientations, RangesByOrientation,
                         testing::Values(PeakExtremes{1, "37.2", "104.2", "47.3", "120.9", "15.6", "94.6"},
                                         PeakExtremes{2, "37.2", "104.2", "51.9", "177.9", "25.2", "216.8"},
                                         PeakExtremes{3, "36.4", "103.9", "68.8", "230.9", "47.6", "299"},
                                         PeakExtremes{4, "32.5", "101.9", "63.8", "202.5", "46.6", "328.1"},
                                         PeakExtremes{5, "31.6", "101.7", "65.4", "198.2", "41.7", "296.2"},
                                         PeakExtremes{6, "33.3", "102.4", "68.6", "204.6", "42.2", "260.6"},
                                         PeakExtremes{7, "36.7", "104", "69.8", "212.8", "49.2", "249"},
                                         PeakExtremes{8, "37.2", "104.2", "55.4", "135.7", "21.4", "175.7"}),
                         [](const testing::TestParamInfo<PeakExtremes>& info) {
                             // GoogleTest allows only letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return "Code" + std::to_string(info.param.orientation);
                         });

TEST(CriterionRanges, TextsUseTheGivenDecimalSeparator)
{
    // The positions are written out here, unlike above: 0 is peak heating, 3 daylight factor and 4
    // cost, so a new order of the criteria breaks this test. "815" has no decimal part and stays
    // free of the comma.
    const CriterionRangeTexts texts = criterionRangeTexts(criterionRanges(FacadeDataset::loaded(), 1), ",");
    EXPECT_EQ(texts[0].min, "37,2");
    EXPECT_EQ(texts[3].min, "0,83");
    EXPECT_EQ(texts[4].max, "815");
}

}  // namespace
}  // namespace vitrana
