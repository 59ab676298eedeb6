// The command line on datasets of other criteria: a practice's catalogue
// with embodied carbon and no simulated figures, and a daylight study of
// only its own two criteria. Its own criteria weigh, sort and bound like
// the built-in ones; what a dataset lacks is refused by name.
#include "CliCases.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {

const std::string Catalogue = std::string(VITRANA_EXAMPLES_DIR) + "/practice-catalogue.csv";
const std::string Study = std::string(VITRANA_EXAMPLES_DIR) + "/daylight-study.csv";

std::vector<std::string> on(const std::string& dataset, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--dataset", dataset});
    return args;
}

class CriteriaAnswers : public testing::TestWithParam<CliCase> {};

TEST_P(CriteriaAnswers, PrintTheirLines) { expectAnswer(GetParam()); }

// The catalogue's embodied carbon runs 32.5 (option 1) to 71 (option 12) in
// steps of 3.5, so option 2 scores (71 − 36) / (71 − 32.5) = 10/11, written to
// 15 significant digits; its cost
// runs 420 to 805 in steps of 35, the same shares.
INSTANTIATE_TEST_SUITE_P(
    Lines, CriteriaAnswers,
    testing::Values(
        CliCase{"OwnCriterionWeighs",
                on(Catalogue, {"rank", "--weights", "embodied_carbon=1", "--format", "csv"}),
                {"option,name,rank,score,embodied_carbon", "1,Clear DGU 2750,1,1,1",
                 "2,Clear DGU 3200,2,0.909090909090909,0.909090909090909", "12,Aluminium Curtain Wall TGU,12,0,0"},
                false},
        CliCase{"OwnAndBuiltInWeighTogether",
                on(Catalogue, {"rank", "--weights", "embodied-carbon=3,cost=1", "--format", "json"}),
                {"  \"weights\": {\"embodied_carbon\": 3, \"cost\": 1},"},
                false},
        // South: option 6 has the most sDA (91) and the most glare (7),
        // option 1 the least of both (61 and 0).
        CliCase{"StudySortsByItsOwn",
                on(Study, {"options", "--orientation", "S", "--sort", "sda"}),
                {"Option 6", "Option 5", "Option 4", "Option 3", "Option 2", "Option 1"}},
        CliCase{"StudyBoundsItsOwn",
                on(Study, {"options", "--orientation", "S", "--at-most", "glare=2.5", "--at-least", "sda=67"}),
                {"Option 2", "Option 3"}},
        CliCase{"StudyRanksByItsOwn",
                on(Study, {"rank", "--orientation", "S", "--weights", "glare=1"}),
                {"South, weights glare 1", "1. Option 1: 1, Study option 1"},
                false}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// A file of one option whose embodied carbon is 38.5 kgCO2e per m² of
// façade at every orientation.
std::string carbonFile()
{
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "-carbon.csv";
    std::ofstream out(path, std::ios::binary);
    out << "option,name,orientation,\"embodied_carbon (kgCO2e/m² façade area, lower)\"\n";
    for (const char* o : {"North", "North East", "East", "South East", "South", "South West", "West", "North West"})
        out << "1,Unitised,\"" << o << "\",38.5\n";
    return path;
}

// On one elevation of 620 m² of façade: 38.5 × 620 = 23870, as a single
// system and in the per-elevation totals.
TEST(DatasetCriteriaCli, AnOwnCriterionPerFacadeAreaAddsUpOverTheBuilding)
{
    const ProcessResult r =
        runProcess(VITRANA_CLI_PATH, on(carbonFile(), {"building", "--elevation", "Front:S:620:1500", "--by",
                                                       "embodied-carbon", "--format", "json"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("{\"option\": 1, \"name\": \"Unitised\", \"embodied_carbon\": 23870, "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"totals\": {\"embodied_carbon\": 23870}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"by\": \"embodied-carbon\""), std::string::npos) << r.out;
}

// The study's sDA is a mean: at South option 1 has 61, at North 31, so over
// 1500 m² and 500 m² of floor (61 × 1500 + 31 × 500) / 2000 = 53.5. Its
// glare is a peak, per elevation only: 0 at South, 11.5 at North.
TEST(DatasetCriteriaCli, AMeanIsWeightedByFloorAreaAndAPeakStaysPerElevation)
{
    const ProcessResult r =
        runProcess(VITRANA_CLI_PATH, on(Study, {"building", "--elevation", "Front:S:620:1500", "--elevation",
                                                "Back:N:100:500", "--by", "sda", "--format", "csv"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "system,options,name,sda,payback_years,glare_1,glare_2");
    EXPECT_NE(r.out.find("\nsingle,1,Study option 1,53.5,,0,11.5\n"), std::string::npos) << r.out;
}

// A project's weights of the catalogue's embodied carbon and of the peak
// cooling it lacks: the ranking weighs the embodied carbon alone, as
// --weights embodied_carbon=1 does above.
TEST(DatasetCriteriaCli, AProjectsOwnCriterionWeightRanksAndOneTheDatasetLacksIsLeftOut)
{
    const std::string project = testing::TempDir() + std::to_string(getpid()) + "-carbon.vitrana";
    std::ofstream(project, std::ios::binary)
        << R"({"format": "vitrana-project", "version": "1.1", "dataset": {"path": ")" << Catalogue
        << R"(", "sha256": ")" << std::string(64, '0')
        << R"("}, "weights": {"peak_cooling": 5, "embodied_carbon": 2}})";
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, {"rank", "--project", project, "--format", "csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "option,name,rank,score,embodied_carbon");
    EXPECT_NE(r.out.find("\n2,Clear DGU 3200,2,0.909090909090909,0.909090909090909\n"), std::string::npos) << r.out;
}

// A project's building ordered by the catalogue's own U value: the systems
// come lowest first, option 12 (0.74 W/m²K) before option 1 (1.40), as the
// window orders them.
TEST(DatasetCriteriaCli, AProjectsBuildingOrderedByAnOwnCriterion)
{
    const std::string project = testing::TempDir() + std::to_string(getpid()) + "-by-u-value.vitrana";
    std::ofstream(project, std::ios::binary)
        << R"({"format": "vitrana-project", "version": "1.1", "dataset": {"path": ")" << Catalogue
        << R"(", "sha256": ")" << std::string(64, '0')
        << R"("}, "building": {"elevations": [{"name": "Front", "orientation": "South", "facade_area": 620,
           "floor_area": 1500}], "by": "cost", "by_criterion": "u_value"}})";
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, {"building", "--project", project, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"by\": \"u-value\""), std::string::npos) << r.out;
    const std::size_t twelve = r.out.find("{\"option\": 12,");
    const std::size_t one = r.out.find("{\"option\": 1,");
    ASSERT_NE(twelve, std::string::npos) << r.out;
    EXPECT_LT(twelve, one) << r.out;
}

class CriteriaRefusals : public testing::TestWithParam<UsageLine> {};

TEST_P(CriteriaRefusals, NameWhatTheDatasetLacksAndWhatItHas) { expectUsageLine(GetParam()); }

const std::string StudyCriteria = "; its criteria are sda, glare";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CriteriaRefusals,
    testing::Values(
        UsageLine{"ThresholdFlag", on(Study, {"options", "--peak-cooling", "100"}),
                  "--peak-cooling names \"peak-cooling\", which is not in this dataset" + StudyCriteria},
        UsageLine{"Bound", on(Study, {"explain", "--at-most", "annual_total=90"}),
                  "--at-most \"annual_total=90\" names \"annual_total\", which is not in this dataset" + StudyCriteria},
        UsageLine{"Weight", on(Study, {"rank", "--weights", "sda=1,cost=2"}),
                  "--weights \"sda=1,cost=2\" names \"cost\", which is not in this dataset" + StudyCriteria},
        UsageLine{"SortKey", on(Study, {"options", "--sort", "daylight"}),
                  "--sort \"daylight\" names \"daylight\", which is not in this dataset" + StudyCriteria},
        UsageLine{"GlazingType", on(Study, {"options", "--glazing-type", "1"}),
                  "--glazing-type names a glazing type, which is not in this dataset" + StudyCriteria},
        UsageLine{"Shading", on(Study, {"options", "--without-shading"}),
                  "--without-shading names the shading, which is not in this dataset" + StudyCriteria},
        UsageLine{"DefaultObjectives", on(Study, {"pareto"}),
                  "pareto's objectives cost, annual-total are not all in this dataset; give --objectives with two "
                  "or more of sda, glare"},
        UsageLine{"ByAPeak", on(Study, {"building", "--elevation", "F:S:1:1", "--by", "glare"}),
                  "--by \"glare\" is a peak, shown per elevation and never added up over a building; use sda, "
                  "whole-life-carbon or life-cycle-cost"},
        UsageLine{"ByWhatTheDatasetLacks", on(Study, {"building", "--elevation", "F:S:1:1", "--by", "cost"}),
                  "--by \"cost\" is not in this dataset; give --by with one of sda"},
        UsageLine{"DefaultByTheDatasetLacks", on(Study, {"building", "--elevation", "F:S:1:1"}),
                  "the building's total \"cost\" is not in this dataset; give --by with one of sda"},
        UsageLine{"UnknownOwnKeyListsTheDatasets", on(Catalogue, {"rank", "--weights", "carbon=1"}),
                  "--weights \"carbon=1\" names no criterion that ranks, \"carbon\"; use daylight, cost, "
                  "embodied-carbon, u-value, g-value"}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

}  // namespace
