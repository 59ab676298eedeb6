// rank --building over whole-life carbon and life-cycle cost, run as a user
// would run it, on the dataset worked by hand in the appraisal's tests: the
// appraisal's flags, a project's appraisal, the defaults a weight alone
// asks for, and the usage errors.
#include "CliCases.h"
#include "LifeDataset.h"
#include "OwnFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path folder() { return ownFolder("life-rank-cli-"); }

// {dataset} and {project} in a case's arguments stand for files made when
// it runs. The project has North alone, no energy prices and its own
// appraisal: 20 years undiscounted, heating on a path, cooling free;
// {weighed} is that project weighing whole-life carbon alone.
std::vector<std::string> withFiles(std::vector<std::string> args)
{
    const std::string dataset = savedInto(folder(), "life.csv", lifeDataset());
    const std::string project = savedInto(folder(), "life.vitrana", lifeProject(dataset, "cost"));
    const std::string weighed =
        savedInto(folder(), "weighed.vitrana", lifeProject(dataset, "cost", R"({"whole_life_carbon": 1})"));
    for (std::string& arg : args) {
        if (arg == "{dataset}")
            arg = dataset;
        else if (arg == "{project}")
            arg = project;
        else if (arg == "{weighed}")
            arg = weighed;
    }
    return args;
}

// Both elevations, the plant, no discount, factors of 0.2 and 0.1.
std::vector<std::string> fixture(std::vector<std::string> more)
{
    std::vector<std::string> args = {
        "--dataset",      "{dataset}", "rank",          "--building", "--elevation", "North:N:100:200", "--elevation",
        "South:S:50:100", "--energy",  "0.1:0.5:0.2:2", "--discount", "0",           "--heat-carbon",   "0.2",
        "--cool-carbon",  "0.1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class LifeRanking : public testing::TestWithParam<CliCase> {};

TEST_P(LifeRanking, AnswersAsWorkedOut)
{
    CliCase row = GetParam();
    row.args = withFiles(row.args);
    expectAnswer(row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifeRanking,
    testing::Values(
        // Per elevation (see tests/appraisal/LifeCriteriaTest.cpp): WLC
        // North 259000 and 180000, South 63500 and 46500; LCC North 198000
        // and 195000, South 75000 and 82500. Scaled between the single
        // systems, 322500 … 226500 and 277500 … 273000; by 2 to 1 North
        // takes option 2, South the benchmark: (2 × 79/96 + 5/3) / 3.
        CliCase{"WeighedByCarbonAndCost",
                fixture({"--weights", "whole_life_carbon=2,life_cycle_cost=1", "--format", "json"}),
                {R"(  "weights": {"whole_life_carbon": 2, "life_cycle_cost": 1},)",
                 R"(    {"kind": "mixed", "options": [2, 1], "rank": 1, "score": 1.1041666666666667, "totals": )"
                 R"({"cost": 50000, "annual_heating": 8000, "annual_cooling": 4000, "annual_total": 12000, )"
                 R"("running_cost": 2000, "embodied_carbon": 13000, "end_of_life_carbon": 1250, "service_life": 30, )"
                 R"("maintenance_cost": 250, "whole_life_carbon": 243500, "life_cycle_cost": 270000}},)",
                 R"(    {"kind": "single", "options": [1, 1], "rank": 3, "score": 0.3333333333333333, "totals": )"
                 R"({"cost": 45000, "annual_heating": 12000, "annual_cooling": 5000, "annual_total": 17000, )"
                 R"("running_cost": 2900, "embodied_carbon": 9000, "end_of_life_carbon": 750, "service_life": 40, )"
                 R"("maintenance_cost": 150, "whole_life_carbon": 322500, "life_cycle_cost": 273000}})",
                 // First while 79w/96 + 5/3 > w: to 480/51; cost from 0.2125.
                 R"(    {"criterion": "whole-life-carbon", "weight": 2, "low": 0, "high": 9.41176470588235, )"
                 R"("below": null, "above": [2, 2]},)",
                 R"(    {"criterion": "life-cycle-cost", "weight": 1, "low": 0.2125, "high": null, "below": [2, 2], )"
                 R"("above": null})",
                 R"(  "appraisal": {"period": 60, "discount": 0, "escalation": 0, "service_life": 30, )"
                 R"("heat_carbon": 0.2, "cool_carbon": 0.1, "start_year": null})"},
                false},
        CliCase{"AsText",
                fixture({"--weights", "whole-life-carbon=2,life-cycle-cost=1"}),
                {"Building of 2 elevations, weights whole-life-carbon 2, life-cycle-cost 1: 3 candidates",
                 "Whole life: Over 60 years, discounted at 0 % a year, energy prices rising 0 % a year, a service "
                 "life of 30 years where the dataset gives none; heating 0.2 kgCO2e/kWh, cooling 0.1 kgCO2e/kWh",
                 "1. North Option 2, South Option 1: 1.1041666666666667",
                 "2. Option 2 on every elevation: 0.6666666666666666",
                 "3. Option 1 on every elevation: 0.3333333333333333"},
                false},
        // The project's appraisal: North alone over 20 years, nothing paid
        // to run it; LCC 30000 + 20 × 100 against 35000 + 20 × 200, WLC 32000
        // against 26300 (the factor path's, as building gives them).
        CliCase{"AProjectsAppraisal",
                {"rank", "--building", "--project", "{project}", "--weights", "life_cycle_cost=1", "--format", "json"},
                {R"(    {"kind": "single", "options": [1], "rank": 1, "score": 1, "totals": {"cost": 30000, )"
                 R"("annual_heating": 10000, "annual_cooling": 2000, "annual_total": 12000, "embodied_carbon": 6000, )"
                 R"("end_of_life_carbon": 500, "service_life": 40, "maintenance_cost": 100, "whole_life_carbon": )"
                 R"(32000, "life_cycle_cost": 32000}},)",
                 R"(    {"kind": "single", "options": [2], "rank": 2, "score": 0, "totals": {"cost": 35000, )"
                 R"("annual_heating": 6000, "annual_cooling": 1000, "annual_total": 7000, "embodied_carbon": 10000, )"
                 R"("end_of_life_carbon": 1000, "service_life": 25, "maintenance_cost": 200, "whole_life_carbon": )"
                 R"(26300, "life_cycle_cost": 39000}})",
                 R"(  "appraisal": {"period": 20, "discount": 0, "escalation": 0, "service_life": 30, )"
                 R"("heat_carbon": [{"year": 1, "factor": 0.2}, {"year": 11, "factor": 0.1}], "cool_carbon": 0, )"
                 R"("start_year": null})"},
                false},
        // The project's own weight on whole-life carbon ranks as the flag
        // does, and asks for the appraisal: WLC 26300 for option 2 against
        // 32000 for the benchmark (as above), so option 2 scores 1 and the
        // benchmark 0.
        CliCase{"AProjectsLifeWeight",
                {"rank", "--building", "--project", "{weighed}"},
                {"Building of 1 elevation, weights whole-life-carbon 1: 2 candidates",
                 "Whole life: Over 20 years, discounted at 0 % a year, energy prices rising 0 % a year, a service "
                 "life of 30 years where the dataset gives none; heating a path of 1: 0.2, 11: 0.1 kgCO2e/kWh, "
                 "cooling 0 kgCO2e/kWh",
                 "1. Option 2 on every elevation: 1", "2. Option 1 on every elevation: 0"},
                false},
        // A weight on a life total alone appraises by the defaults: the
        // Green Book's rates over 60 years.
        CliCase{"TheDefaultsWhenNoneIsGiven",
                {"--dataset", "{dataset}", "rank", "--building", "--elevation", "North:N:100:200", "--weights",
                 "whole_life_carbon=1", "--format", "json"},
                {R"(  "appraisal": {"period": 60, "discount": "green-book", "escalation": 0, "service_life": 30, )"
                 R"("heat_carbon": 0.21, "cool_carbon": 0.136, "start_year": null})"},
                false}));

// The project's weight and the same weight given by the flag rank alike,
// word for word, as text and as JSON.
TEST(LifeRankingByProject, TakesTheProjectsLifeWeightAsTheFlagGivesIt)
{
    for (const char* format : {"text", "json"}) {
        const ProcessResult byProject = runProcess(
            VITRANA_CLI_PATH, withFiles({"rank", "--building", "--project", "{weighed}", "--format", format}));
        const ProcessResult byFlag =
            runProcess(VITRANA_CLI_PATH, withFiles({"rank", "--building", "--project", "{project}", "--weights",
                                                    "whole_life_carbon=1", "--format", format}));
        EXPECT_EQ(byProject.exitCode, 0) << byProject.err;
        EXPECT_EQ(byFlag.exitCode, 0) << byFlag.err;
        EXPECT_EQ(byProject.out, byFlag.out) << format;
    }
}

class LifeRankingUsage : public testing::TestWithParam<UsageLine> {};

TEST_P(LifeRankingUsage, ExitWithStatusTwoAndOneLine)
{
    UsageLine row = GetParam();
    row.args = withFiles(row.args);
    expectUsageLine(row);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LifeRankingUsage,
    testing::Values(UsageLine{"TheAppraisalWithoutABuilding",
                              {"--dataset", "{dataset}", "rank", "--weights", "cost=1", "--period", "30"},
                              "--appraisal and its flags appraise a building's systems: give --building too"},
                    // The options at one orientation have no life to rank by.
                    UsageLine{
                        "ALifeWeightWithoutABuilding",
                        {"--dataset", "{dataset}", "rank", "--weights", "life_cycle_cost=1"},
                        "--weights \"life_cycle_cost=1\" weighs \"life_cycle_cost\", a total over a building's life: "
                        "rank the building's systems with --building"},
                    UsageLine{"APeriodOutOfRange",
                              {"--dataset", "{dataset}", "rank", "--building", "--elevation", "North:N:100:200",
                               "--weights", "whole_life_carbon=1", "--period", "0"},
                              "--period \"0\" is not a whole number of years from 1 to 120"}));

}  // namespace
