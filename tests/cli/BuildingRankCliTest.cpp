// rank --building and building's briefs and decision, run as a user would
// run them, on two options that each keep one side cool (two-facing-
// options.csv): option 1 costs 100 £/m² and cools 10 kWh/m² facing North
// but 50 facing South, option 2 costs 200 and cools 40 North, 10 South;
// both heat 10 everywhere and have a daylight factor of 3; carbon, a
// criterion of the file's own added per m² of façade, is 50 and 30.
//
// North and South each 10 m² of façade serving 100 m² of floor:
//   option 1 everywhere: cost 2000, cooling 1000 + 5000 = 6000, total 8000,
//     carbon 1000;
//   option 2 everywhere: cost 4000, cooling 4000 + 1000 = 5000, total 7000,
//     carbon 600;
//   1 North, 2 South: cost 3000, cooling 2000, total 4000, carbon 800.
// Scaled between the single systems: cost 2000..4000 gives 1, 0 and 0.5;
// the annual total 8000..7000 gives 0, 1 and (8000 - 4000) / 1000 = 4.
#include "CliCases.h"

#include <gtest/gtest.h>

namespace {

const std::string Fixture = VITRANA_CLI_FIXTURES_DIR "/two-facing-options.csv";
const std::string Project = VITRANA_CLI_FIXTURES_DIR "/two-faces.vitrana";

std::vector<std::string> building(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--dataset", Fixture, "rank", "--building", "--elevation", "N:North:10:100",
                               "--elevation", "S:South:10:100"});
    return args;
}

class BuildingRankCommands : public testing::TestWithParam<CliCase> {};

TEST_P(BuildingRankCommands, AnswerAsWorkedOut) { expectAnswer(GetParam()); }

// Cost 1 and annual total 1: the mixed system scores (0.5 + 4) / 2 = 2.25,
// both single systems 0.5, option 1's first by the tie rule. Cost at t:
// 0.5t + 4 against option 1's t meets at t = 8. The annual total at t:
// 0.5 + 4t against 1 meets at t = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingRankCommands,
    testing::Values(
        CliCase{
            "JsonOfBothKinds",
            building({"--weights", "cost=1,annual-total=1", "--format", "json"}),
            {"{", "  \"weights\": {\"cost\": 1, \"annual_total\": 1},", "  \"candidates\": [",
             "    {\"kind\": \"mixed\", \"options\": [1, 2], \"rank\": 1, \"score\": 2.25, \"totals\": {\"cost\": "
             "3000, \"annual_heating\": 2000, \"annual_cooling\": 2000, \"annual_total\": 4000, "
             "\"daylight_factor\": 3, \"carbon\": 800}},",
             "    {\"kind\": \"single\", \"options\": [1, 1], \"rank\": 2, \"score\": 0.5, \"totals\": {\"cost\": "
             "2000, \"annual_heating\": 2000, \"annual_cooling\": 6000, \"annual_total\": 8000, "
             "\"daylight_factor\": 3, \"carbon\": 1000}},",
             "    {\"kind\": \"single\", \"options\": [2, 2], \"rank\": 3, \"score\": 0.5, \"totals\": {\"cost\": "
             "4000, \"annual_heating\": 2000, \"annual_cooling\": 5000, \"annual_total\": 7000, "
             "\"daylight_factor\": 3, \"carbon\": 600}}",
             "  ],", "  \"stability\": [",
             "    {\"criterion\": \"cost\", \"weight\": 1, \"low\": 0, \"high\": 8, \"below\": null, \"above\": [1, "
             "1]},",
             "    {\"criterion\": \"annual-total\", \"weight\": 1, \"low\": 0.125, \"high\": null, \"below\": [1, "
             "1], \"above\": null}",
             "  ]", "}"}},
        // The mixed system alone, unclamped: 4 on the annual total.
        CliCase{"MixedOnlyScoresAboveOne",
                building({"--weights", "annual-total=1", "--candidates", "mixed", "--format", "json"}),
                {"  \"candidates\": [",
                 "    {\"kind\": \"mixed\", \"options\": [1, 2], \"rank\": 1, \"score\": 4, \"totals\": {\"cost\": "
                 "3000, \"annual_heating\": 2000, \"annual_cooling\": 2000, \"annual_total\": 4000, "
                 "\"daylight_factor\": 3, \"carbon\": 800}}",
                 "  ],"},
                false},
        // The file's own criterion weighs: carbon 1000 and 600 scale to 0
        // and 1.
        CliCase{"SingleSystemsByAnOwnCriterion",
                building({"--weights", "carbon=1", "--candidates", "single"}),
                {"Building of 2 elevations, weights carbon 1: 2 candidates", "1. Option 2 on every elevation: 1",
                 "2. Option 1 on every elevation: 0",
                 "carbon 1: Option 2 on every elevation stays first from 0 to any height"}},
        // Running costs at 0.1 £/kWh of heat and 0.05 of cooling: 2000 ·
        // 0.1 + 2000 · 0.05 = 300 £/yr for the mixed system.
        CliCase{"EnergyAddsTheRunningCost",
                building({"--weights", "annual-total=1", "--candidates", "mixed", "--format", "json", "--energy",
                          "0.09:0.9:0.15:3"}),
                {"    {\"kind\": \"mixed\", \"options\": [1, 2], \"rank\": 1, \"score\": 4, \"totals\": {\"cost\": "
                 "3000, \"annual_heating\": 2000, \"annual_cooling\": 2000, \"annual_total\": 4000, "
                 "\"daylight_factor\": 3, \"running_cost\": 300, \"carbon\": 800}}"},
                false},
        // The project's North brief keeps the cost at most 150 and carbon
        // at most 60: only option 1 passes there, so option 2 is no single
        // system; by cost each side's best is option 1, and the decision
        // (1 North, 2 South) is the mixed candidate, scoring 0.5.
        CliCase{"ProjectBriefsAndDecision",
                {"--dataset", Fixture, "rank", "--building", "--project", Project},
                {"Building of 2 elevations, weights cost 1: 2 candidates", "1. Option 1 on every elevation: 1",
                 "2. N Option 1, S Option 2: 0.5",
                 "cost 1: Option 1 on every elevation stays first from 0 to any height"}},
        CliCase{"BuildingJsonGivesBriefsAndTheDecision",
                {"--dataset", Fixture, "building", "--project", Project, "--format", "json"},
                {"  \"briefs\": [{\"criteria\":{\"peak_heating\":{\"ticked\":false,\"threshold\":\"100\"},"
                 "\"peak_cooling\":{\"ticked\":false,\"threshold\":\"100\"},\"peak_solar\":{\"ticked\":false,"
                 "\"threshold\":\"100\"},\"daylight_factor\":{\"ticked\":false,\"threshold\":\"4\"},\"cost\":{"
                 "\"ticked\":true,\"threshold\":\"150\"},\"glazing_type\":{\"ticked\":false,\"type\":\"\"},"
                 "\"shading\":{\"ticked\":false}},\"bounds\":[{\"key\":\"carbon\",\"side\":\"at-most\",\"value\":60}]"
                 "}, null],",
                 "  \"decision\": {\"options\": [1, 2], \"note\": \"Cool each side\", \"totals\": {\"cost\": 3000, "
                 "\"annual_heating\": 2000, \"annual_cooling\": 2000, \"annual_total\": 4000, \"daylight_factor\": "
                 "3, \"carbon\": 800}}"},
                false},
        CliCase{"BuildingJsonWithoutAProject",
                {"--dataset", Fixture, "building", "--elevation", "N:North:10:100", "--format", "json"},
                {"  \"briefs\": [null],", "  \"decision\": null"},
                false}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

class BuildingRankUsage : public testing::TestWithParam<UsageLine> {};

TEST_P(BuildingRankUsage, IsOneLineAndStatusTwo) { expectUsageLine(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Errors, BuildingRankUsage,
    testing::Values(
        UsageLine{"NoBuilding",
                  {"rank", "--building", "--weights", "cost=1"},
                  "rank --building needs --project FILE or at least one --elevation "
                  "NAME:ORIENTATION:FACADE_M2:FLOOR_M2"},
        UsageLine{"ElevationWithoutBuilding",
                  {"rank", "--elevation", "N:N:1:1", "--weights", "cost=1"},
                  "--elevation, --energy and --candidates rank a building: give --building too"},
        UsageLine{"CandidatesWithoutBuilding",
                  {"rank", "--candidates", "single", "--weights", "cost=1"},
                  "--elevation, --energy and --candidates rank a building: give --building too"},
        UsageLine{"AnOrientation",
                  {"rank", "--building", "--elevation", "N:N:1:1", "--weights", "cost=1", "--orientation", "S"},
                  "rank --building takes no --orientation: each elevation faces its own way"},
        UsageLine{"Csv",
                  {"rank", "--building", "--elevation", "N:N:1:1", "--weights", "cost=1", "--format", "csv"},
                  "rank --building writes text or json, not csv"},
        UsageLine{"UnknownKind",
                  {"rank", "--building", "--elevation", "N:N:1:1", "--weights", "cost=1", "--candidates", "some"},
                  "--candidates \"some\" is not single, mixed or both"},
        UsageLine{"BuildingTakesNoValue",
                  {"rank", "--building=yes", "--elevation", "N:N:1:1", "--weights", "cost=1"},
                  "--building takes no value"},
        UsageLine{"AWeightOnAPeak",
                  {"--dataset", Fixture, "rank", "--building", "--elevation", "N:N:1:1", "--weights",
                   "cost=1,peak-cooling=1"},
                  "--weights weighs peak-cooling, a peak, which is never added up over a building; weigh "
                  "annual-heating, annual-cooling, annual-total, daylight, cost, carbon"},
        UsageLine{"ABriefOnACriterionTheDatasetLacks",
                  {"rank", "--building", "--project", Project},
                  "the brief of elevation \"N\" has a bound on \"carbon\", which is no criterion of the dataset "
                  "(peak-heating, peak-cooling, peak-solar, annual-heating, annual-cooling, annual-total, daylight, "
                  "cost, cost-index)"}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

}  // namespace
