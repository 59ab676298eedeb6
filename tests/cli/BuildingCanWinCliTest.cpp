// rank --building --can-win and building's briefs, on the two options of
// two-facing-options.csv that each keep one side cool (see
// BuildingRankCliTest.cpp for their figures and the building's totals).
//
// North and South each 10 m² of façade serving 100 m² of floor. Scaled
// between the single systems, cost gives option 1 everywhere 1, option 2
// everywhere 0, and the mixed systems 0.5; the annual total gives 0, 1, 4
// (1 North, 2 South: 4000 kWh) and -3 (2 North, 1 South: 4000 + 5000 +
// 2000 = 11000 kWh).
#include "CliCases.h"

#include <gtest/gtest.h>

namespace {

const std::string Fixture = VITRANA_CLI_FIXTURES_DIR "/two-facing-options.csv";
const std::string Project = VITRANA_CLI_FIXTURES_DIR "/two-faces.vitrana";

std::vector<std::string> building(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--dataset", Fixture, "rank", "--building", "--elevation", "N:North:10:100",
                               "--elevation", "S:South:10:100", "--weights", "cost=1,annual-total=1"});
    return args;
}

class BuildingCanWin : public testing::TestWithParam<CliCase> {};

TEST_P(BuildingCanWin, AnswersAsWorkedOut) { expectAnswer(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingCanWin,
    testing::Values(
        // Option 1 everywhere leads the system that swaps South to option
        // 2 only while the annual total weighs under an eighth of cost
        // (0.5 of cost given up for 4 of the annual total): at the same
        // total 2, below 2/9; in the fewest digits that still hold, cost 2
        // and annual total 0, which rank it first when given back.
        CliCase{"ASingleSystemByOneNumber",
                building({"--can-win", "1"}),
                {"Option 1 on every elevation: can come first with weights cost 2, annual-total 0"},
                false},
        CliCase{"TheWeightsPrintedPutItFirst",
                {"--dataset", Fixture, "rank", "--building", "--elevation", "N:North:10:100", "--elevation",
                 "S:South:10:100", "--weights", "cost=2,annual-total=0"},
                {"1. Option 1 on every elevation: 1"},
                false},
        // The mixed system is first as weighed: the weights stay.
        CliCase{"TheFirstKeepsItsWeights",
                building({"--can-win", "1,2", "--format", "json"}),
                {"  \"can_win\": {\"options\": [1, 2], \"can_win\": true, \"nearest_weights\": {\"cost\": 1, "
                 "\"annual_total\": 1}, \"always_beaten_by\": []}"},
                false},
        // 1 North, 2 South costs less (3000 against 4000) and uses less
        // (4000 against 7000) than option 2 everywhere.
        CliCase{"AlwaysBeaten",
                building({"--can-win", "2,2"}),
                {"Option 2 on every elevation: cannot come first: always beaten by N Option 1, S Option 2"},
                false},
        // 2 North, 1 South costs 3000 and uses 11000: option 1 everywhere
        // (2000, 8000) and 1 North, 2 South (3000, 4000) are as good or
        // better in both.
        CliCase{"AlwaysBeatenAsJson",
                building({"--can-win", "2,1", "--format", "json"}),
                {"  \"can_win\": {\"options\": [2, 1], \"can_win\": false, \"nearest_weights\": null, "
                 "\"always_beaten_by\": [[1, 1], [1, 2]]}"},
                false},
        // The project's North brief (cost at most 150) lets option 2 in
        // nowhere but South: option 1 is the one system that passes at
        // every elevation.
        CliCase{"BuildingFiltersEachElevationByItsBrief",
                {"--dataset", Fixture, "building", "--project", Project},
                {"Systems that pass at every elevation, best first by façade cost: 1", "  N (North): Option 1",
                 "  S (South): Option 1"},
                false},
        // Without the project, both pass everywhere.
        CliCase{"BuildingWithoutBriefs",
                {"--dataset", Fixture, "building", "--elevation", "N:North:10:100", "--elevation", "S:South:10:100"},
                {"Systems that pass at every elevation, best first by façade cost: 2"},
                false}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

class BuildingCanWinUsage : public testing::TestWithParam<UsageLine> {};

TEST_P(BuildingCanWinUsage, IsOneLineAndStatusTwo) { expectUsageLine(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Errors, BuildingCanWinUsage,
    testing::Values(
        UsageLine{"NotNumbers", building({"--can-win", "1,,2"}),
                  "--can-win \"1,,2\" is not a list of option numbers, one per elevation (5,5,7)"},
        UsageLine{"NoOptionZero", building({"--can-win", "0"}),
                  "--can-win \"0\" is not a list of option numbers, one per elevation (5,5,7)"},
        UsageLine{"OnePerElevation", building({"--can-win", "1,2,1"}),
                  "--can-win names 3 options for a building of 2 elevations; give one per elevation, or one for a "
                  "single system"},
        UsageLine{"NotInTheDataset", building({"--can-win", "1,3"}),
                  "--can-win names option 3, which is not in the dataset"},
        UsageLine{"WithoutBuilding",
                  {"--dataset", Fixture, "rank", "--weights", "cost=1", "--can-win", "1"},
                  "--can-win asks of a building's system: give --building too"},
        UsageLine{"MixedAmongSingles", building({"--candidates", "single", "--can-win", "1,2"}),
                  "--can-win names a mixed system, which --candidates single leaves out"},
        UsageLine{"FailingItsElevationsBrief",
                  {"--dataset", Fixture, "rank", "--building", "--project", Project, "--can-win", "2"},
                  "--can-win names option 2 on elevation \"N\", where it does not pass that elevation's criteria"}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

}  // namespace
