// The appraisal's inputs: which values each input refuses, a factor path
// read from CSV text, and a dataset's life columns headed by the bare key.
#include "core/appraisal/AppraisalInputs.h"
#include "core/appraisal/LifeFigures.h"
#include "core/dataset/DatasetFile.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

// Checks how an appraisal's inputs are judged and read, mostly through tables of cases run by
// parameterised tests. One table pairs an AppraisalInputs with the problem appraisalProblem should
// report, nullopt meaning none; another pairs CSV text with the path or the problem readFactorPath
// should give, an empty string meaning none. The last two tests write a small dataset as text,
// read it back and look at the life figures or the first error. Messages in both tables are
// compared word for word, so a reworded message needs its row changed too.
struct InputCase {
    const char* name;
    AppraisalInputs inputs;
    std::optional<std::string> problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputCase; a failing case then shows its name instead of its raw bytes.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

// Starts from the defaults and passes them by reference, so a case differs from the accepted
// Defaults row just by what its lambda sets, and the problem reported can be put down to that.
AppraisalInputs with(auto change)
{
    AppraisalInputs inputs;
    change(inputs);
    return inputs;
}

class AppraisalInputProblems : public ::testing::TestWithParam<InputCase> {};

TEST_P(AppraisalInputProblems, NamesTheFirstInputThatIsWrong)
{
    EXPECT_EQ(appraisalProblem(GetParam().inputs), GetParam().problem);
}

// Several rows sit on either side of a limit: a period of 120 passes and 121 fails, a rate of
// -0.99 passes and -1 fails.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AppraisalInputProblems,
    ::testing::Values(
        InputCase{"Defaults", {}, std::nullopt},
        InputCase{"PeriodOf120", with([](AppraisalInputs& i) { i.period = 120; }), std::nullopt},
        InputCase{"PeriodOf0", with([](AppraisalInputs& i) { i.period = 0; }),
                  "the period is not a whole number of years from 1 to 120"},
        InputCase{"PeriodOf121", with([](AppraisalInputs& i) { i.period = 121; }),
                  "the period is not a whole number of years from 1 to 120"},
        InputCase{"RateJustAboveMinusOne", with([](AppraisalInputs& i) { i.discount = Discount::fixedRate(-0.99); }),
                  std::nullopt},
        InputCase{"RateOfMinusOne", with([](AppraisalInputs& i) { i.discount = Discount::fixedRate(-1); }),
                  "the discount rate is not a fraction above -1 (as in 0.035)"},
        InputCase{"EscalationOfMinusOne", with([](AppraisalInputs& i) { i.escalation = -1; }),
                  "the escalation is not a fraction above -1 (as in 0.035)"},
        InputCase{"ServiceLifeOfZero", with([](AppraisalInputs& i) { i.serviceLife = 0; }),
                  "the service life is not a number of years of 1 or more"},
        InputCase{"NegativeHeatFactor", with([](AppraisalInputs& i) { i.heatCarbon = CarbonFactor::fixed(-0.1); }),
                  "the heating carbon factor is not a carbon factor of 0 or more kgCO2e/kWh"},
        InputCase{"PathOutOfOrder", with([](AppraisalInputs& i) {
                      // The year repeats instead of falling, because equal years must be refused
                      // too. Points count from 1, so the second is named.
                      i.coolCarbon.path = {{2030, 0.1}, {2030, 0.05}};
                  }),
                  "the cooling carbon factor point 2 is out of order: the years must rise strictly"},
        InputCase{"PathWithANegativeFactor", with([](AppraisalInputs& i) {
                      i.coolCarbon.path = {{1, 0.1}, {2, -0.05}};
                  }),
                  "the cooling carbon factor point 2 has a factor that is negative or not a number"},
        InputCase{"StartYearAfter9999", with([](AppraisalInputs& i) { i.startYear = 10000; }),
                  "the start year is not a calendar year from 1 to 9999"}));

struct PathCase {
    const char* name;
    const char* text;
    // Compared when problem is empty; the {} in a refused row says nothing about what the reading
    // holds.
    std::vector<FactorPoint> path;
    std::string problem;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class FactorPathFiles : public ::testing::TestWithParam<PathCase> {};

TEST_P(FactorPathFiles, ReadAsTheyAreWritten)
{
    const FactorPathReading reading = readFactorPath(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    if (GetParam().problem.empty()) {
        EXPECT_EQ(reading.path, GetParam().path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FactorPathFiles,
    ::testing::Values(
        PathCase{"TwoPoints", "2025,0.136\n2050,0.02\n", {{2025, 0.136}, {2050, 0.02}}, ""},
        PathCase{"HeaderCrlfAndBlankLines", "\nyear,factor\r\n1, 0.2\r\n\r\n30,0.1\r\n", {{1, 0.2}, {30, 0.1}}, ""},
        PathCase{"OnePoint", "year,factor\n2025,0.1\n", {}, "the path has fewer than two points"},
        PathCase{"SecondHeader", "year,factor\nyear,factor\n1,0.1\n", {}, "line 2 is not year,factor"},
        PathCase{"NotANumber", "1,0.2\n2,lots\n", {}, "line 2 is not year,factor"},
        PathCase{
            "Falling", "2030,0.2\n2025,0.1\n", {}, "the path point 2 is out of order: the years must rise strictly"},
        PathCase{"Negative", "1,0.2\n2,-0.1\n", {}, "the path point 2 has a factor that is negative or not a number"},
        PathCase{"Infinite", "1,0.2\n2,1e999\n", {}, "line 2 is not year,factor"}));

// A dataset of one option, eight rows, with extra columns.
std::string datasetText(const std::string& extraHeader, const std::string& extraValues)
{
    std::string text = "option,name,glazing_type,shading,daylight_factor,cost,orientation,peak_heating,"
                       "peak_cooling,peak_solar,annual_heating,annual_cooling,"
                       + extraHeader + "\n";
    // The same extra values go on all eight rows, so they need as many fields as extraHeader, with
    // no comma at either end.
    for (int o = 1; o <= OrientationCount; ++o)
        text += "1,One,1,1,4,400," + std::string(orientationName(o)) + ",10,10,10,20,5," + extraValues + "\n";
    return text;
}

TEST(LifeColumns, ABareKeyHeadsALifeColumn)
{
    // The second heading is quoted because it contains a comma, which would otherwise split it
    // into two columns.
    const DatasetFileResult read =
        readDatasetText("life.csv", datasetText("embodied_carbon,\"service_life (years, higher)\"", "120,35"));
    ASSERT_TRUE(read.dataset) << (read.errors.empty() ? "" : read.errors.front());
    const LifeColumns columns(*read.dataset);
    EXPECT_TRUE(columns.states(LifeFigure::EmbodiedCarbon));
    EXPECT_FALSE(columns.states(LifeFigure::MaintenanceCost));
    // The heading was the bare key, so the unit has to come from the life figure itself.
    EXPECT_EQ(read.dataset->ownFigures().front().unit, "kgCO2e/m² façade area");
    // The column's 35 is expected back below, not the 30 passed here.
    const OptionLife life = columns.at(1, 5, 30);
    EXPECT_EQ(life.embodiedCarbon, 120);
    EXPECT_EQ(life.serviceLife, 35);
    EXPECT_EQ(columns.notStated(true), (std::vector<std::string>{"end_of_life_carbon", "maintenance_cost"}));
}

TEST(LifeColumns, AServiceLifeUnderAYearIsRefused)
{
    const DatasetFileResult read = readDatasetText("life.csv", datasetText("service_life", "0"));
    EXPECT_FALSE(read.dataset.has_value());
    ASSERT_FALSE(read.errors.empty());
    EXPECT_NE(read.errors.front().find("service_life \"0\" is under a year"), std::string::npos) << read.errors.front();
}

}  // namespace
}  // namespace vitrana
