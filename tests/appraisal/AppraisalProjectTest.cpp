// A project's "appraisal" object: what is saved reads back the same, what
// this version does not know inside it is kept, a wrong member is refused
// where it stands, and the building may be ordered by a life total.
#include "core/project/ProjectFile.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

// Drives the project reader and writer with small JSON texts and compares what comes out. Here the
// members under test are spliced into a minimal project, so they must be empty or begin with their
// own comma. The accepting tests go through read, some of them saving with projectText and reading
// again; the refusals call readProjectText directly and compare the whole error.
std::string project(const std::string& members)
{
    return R"({"format": "vitrana-project", "version": "1.0", "name": "Office")" + members + "}";
}

// Returns a value, so it cannot use ASSERT_TRUE, which needs a void function. A failed read is
// recorded with its error and the caller carries on with an empty Project.
Project read(const std::string& text)
{
    const ProjectReading reading = readProjectText(text, "p.vitrana");
    EXPECT_TRUE(reading.project.has_value()) << reading.error;
    return reading.project.value_or(Project{});
}

TEST(AppraisalProject, WhatIsSavedReadsBackTheSame)
{
    Project p;
    AppraisalInputs inputs;
    inputs.period = 45;
    inputs.discount = Discount::fixedRate(0.04);
    inputs.escalation = 0.015;
    inputs.serviceLife = 35;
    // Heating has a path and cooling a fixed factor, so both forms make the round trip.
    inputs.heatCarbon.path = {{2025, 0.21}, {2050, 0.18}};
    inputs.coolCarbon = CarbonFactor::fixed(0.05);
    inputs.startYear = 2027;
    p.appraisal = inputs;
    p.building =
        BuildingInputs{{{"Front", 5, 120, 450}}, CriterionId::Cost, std::nullopt, LifeMeasure::WholeLifeCarbon};
    const Project back = read(projectText(p));
    EXPECT_EQ(back.appraisal, p.appraisal);
    EXPECT_EQ(back.building, p.building);
    // Equality alone would still hold if writer and reader agreed on a wrong word, so the saved
    // text is checked too. The life measure is what "by" must name, although the building also
    // carries CriterionId::Cost.
    EXPECT_NE(projectText(p).find("\"by\": \"whole_life_carbon\""), std::string::npos);
}

TEST(AppraisalProject, MembersLeftOutTakeTheDefaults)
{
    const Project p = read(project(R"(, "appraisal": {"period": 30})"));
    AppraisalInputs expected;
    expected.period = 30;
    EXPECT_EQ(p.appraisal, expected);
    // With no "appraisal" object there is no appraisal at all, as opposed to one made of defaults.
    EXPECT_FALSE(read(project("")).appraisal.has_value());
}

TEST(AppraisalProject, MembersItDoesNotKnowAreKept)
{
    const Project p = read(project(R"(, "appraisal": {"period": 30, "residual_value": "linear"})"));
    const std::string saved = projectText(p);
    EXPECT_NE(saved.find("\"residual_value\": \"linear\""), std::string::npos) << saved;
    EXPECT_EQ(read(saved), p);
}

struct Refused {
    const char* name;
    std::string members;
    // Holds the position of the offending value. For PeriodOf0, 64 characters of project text and
    // 26 of members come before the 0, which puts it at column 91; altering the text in project()
    // moves these columns.
    std::string error;
};

void PrintTo(const Refused& row, std::ostream* out) { *out << row.name; }

class AppraisalProjectRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(AppraisalProjectRefusals, SayWhereAndWhat)
{
    const ProjectReading reading = readProjectText(project(GetParam().members), "p.vitrana");
    EXPECT_FALSE(reading.project.has_value());
    EXPECT_EQ(reading.error, GetParam().error);
}

// The members follow the 64 characters of project("") but its closing brace.
INSTANTIATE_TEST_SUITE_P(
    Members, AppraisalProjectRefusals,
    ::testing::Values(
        Refused{"PeriodOf0", R"(, "appraisal": {"period": 0})",
                "p.vitrana: line 1, column 91: \"appraisal.period\" is not a whole number of years from 1 to 120"},
        Refused{"DiscountAWord", R"(, "appraisal": {"discount": "treasury"})",
                "p.vitrana: line 1, column 93: \"appraisal.discount\" should be \"green-book\" or a rate above -1 as "
                "a fraction (0.035)"},
        Refused{"PathFalling",
                R"(, "appraisal": {"heat_carbon": [{"year": 2, "factor": 0.1}, {"year": 1, "factor": 0.1}]})",
                "p.vitrana: line 1, column 96: \"appraisal.heat_carbon\" point 2 is out of order: the years must "
                "rise strictly"},
        Refused{"NotAnObject", R"(, "appraisal": 60)",
                "p.vitrana: line 1, column 80: \"appraisal\" should be an object"},
        Refused{"ByALifeTotalMisspelt",
                R"(, "building": {"elevations": [{"name": "F", "orientation": "North", "facade_area": 1, )"
                R"("floor_area": 1}], "by": "whole_life"})",
                "p.vitrana: line 1, column 176: \"whole_life\" is not a total a building is ordered by"}));

}  // namespace
}  // namespace vitrana
