// rank and what-if, run as a user would run them, on a dataset file of three
// options whose answers are worked out by hand: costs 100, 200 and 300,
// annual totals 50, 30 and 40, peak cooling 50, 85 and 90. Normalised, cost
// gives 1, 0.5 and 0, the annual total 0, 1 and 0.5.
#include "CliCases.h"

#include <gtest/gtest.h>

namespace {

// The directory macro has to be a string literal, since it is joined to the file name by literal
// concatenation. The constant stands above the case lists in this same source file, so it is
// initialised before anything below it that calls onFixture.
const std::string Fixture = VITRANA_CLI_FIXTURES_DIR "/three-ranked-options.csv";

// Takes its list by value, so the braces a case writes become its own copy to change. The dataset
// flag goes in front of the command word, so these cases also depend on the program accepting
// --dataset before the command.
std::vector<std::string> onFixture(std::vector<std::string> args)
{
    // Both strings are inserted together and keep their order: {"rank", "--weights", "cost=1"}
    // becomes {"--dataset", path, "rank", "--weights", "cost=1"}.
    args.insert(args.begin(), {"--dataset", Fixture});
    return args;
}

// Holds no state; it fixes the parameter type and gives TEST_P and INSTANTIATE_TEST_SUITE_P below
// a common suite name, which has to match in both.
class RankCommands : public testing::TestWithParam<CliCase> {};

// One body serves the whole table, so a new case is a new row. RankCsvHasEachContribution gives
// the weights in the reverse order and spells annual_total with an underscore: its columns follow
// the order given, and 0.25 + 0.375 makes option 2's 0.625. RankedSetChosenByFlags lists just
// three lines of its JSON and is the one row that sets the last field to false.
TEST_P(RankCommands, AnswerAsWorkedOut) { expectAnswer(GetParam()); }

// With cost 3 and annual total 1 the scores are 3/4, 2.5/4 and 0.5/4. Cost
// at t, annual total 1: option 1 scores t against option 2's 0.5t + 1, so 1
// stays first from t = 2. Annual total at t, cost 3: 3 against 1.5 + t, so
// up to t = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankCommands,
    testing::Values(
        CliCase{"RankText",
                onFixture({"rank", "--weights", "cost=3,annual-total=1"}),
                {"North, weights cost 3, annual-total 1", "1. Option 1: 0.75, Low cost",
                 "2. Option 2: 0.625, Low energy", "3. Option 3: 0.125, Neither",
                 "cost 3: Option 1 stays first from 2 to any height; below, Option 2",
                 "annual-total 1: Option 1 stays first from 0 to 1.5; above, Option 2"}},
        CliCase{"RankCsvHasEachContribution",
                onFixture({"rank", "--weights=annual_total=1,cost=3", "--format=csv"}),
                {"option,name,rank,score,annual_total,cost", "1,Low cost,1,0.75,0,0.75",
                 "2,Low energy,2,0.625,0.25,0.375", "3,Neither,3,0.125,0.125,0"}},
        CliCase{"RankJson",
                onFixture({"rank", "--weights", "cost=3,annual-total=1", "--format", "json"}),
                {"{", "  \"orientation\": \"North\",", "  \"weights\": {\"cost\": 3, \"annual_total\": 1},",
                 "  \"options\": [",
                 "    {\"option\": 1, \"name\": \"Low cost\", \"rank\": 1, \"score\": 0.75, \"contributions\": "
                 "{\"cost\": 0.75, \"annual_total\": 0}},",
                 "    {\"option\": 2, \"name\": \"Low energy\", \"rank\": 2, \"score\": 0.625, \"contributions\": "
                 "{\"cost\": 0.375, \"annual_total\": 0.25}},",
                 "    {\"option\": 3, \"name\": \"Neither\", \"rank\": 3, \"score\": 0.125, \"contributions\": "
                 "{\"cost\": 0, \"annual_total\": 0.125}}",
                 "  ],", "  \"stability\": [",
                 "    {\"criterion\": \"cost\", \"weight\": 3, \"low\": 2, \"high\": null, \"below\": 2, \"above\": "
                 "null},",
                 "    {\"criterion\": \"annual-total\", \"weight\": 1, \"low\": 0, \"high\": 1.5, \"below\": null, "
                 "\"above\": 2}",
                 "  ]", "}"}},
        // Without option 2 the bounds stay: option 3 keeps 0.125. Its line
        // 0 + 0.5 meets option 1's t at 0.5; on the annual total 3 meets
        // 0.5t at 6.
        CliCase{"RankedSetChosenByFlags",
                onFixture({"rank", "--weights", "cost=3,annual-total=1", "--at-least", "annual-total=35", "--format",
                           "json"}),
                {"    {\"option\": 3, \"name\": \"Neither\", \"rank\": 2, \"score\": 0.125, \"contributions\": "
                 "{\"cost\": 0, \"annual_total\": 0.125}}",
                 "    {\"criterion\": \"cost\", \"weight\": 3, \"low\": 0.5, \"high\": null, \"below\": 3, "
                 "\"above\": null},",
                 "    {\"criterion\": \"annual-total\", \"weight\": 1, \"low\": 0, \"high\": 6, \"below\": null, "
                 "\"above\": 3}"},
                false},
        CliCase{"RankOfAnEmptySet",
                onFixture({"rank", "--weights", "cost=1", "--cost", "50", "--format", "json"}),
                {"{", "  \"orientation\": \"North\",", "  \"weights\": {\"cost\": 1},", "  \"options\": [],",
                 "  \"stability\": []", "}"}},
        // Option 2 leads 1 once annual total ≥ cost / 2 + 4e-6 (a
        // millionth of the total 4): cost (4 - 4e-6) / 1.5 = 2.6666640.
        // Fewer digits leave 2 behind or level (2.6667 and 1.3333 give it
        // 1.3333 against 1.33335) until 2.66666 and 1.33334.
        CliCase{"WhatIfJsonCanWin",
                onFixture({"what-if", "--option", "2", "--peak-cooling", "80", "--weights", "cost=3,annual-total=1",
                           "--format", "json"}),
                {"{", "  \"option\": 2,", "  \"orientation\": \"North\",", "  \"passes\": false,",
                 "  \"relaxations\": [",
                 "    {\"criterion\": \"peak-cooling\", \"threshold\": 80, \"to\": 85, \"also_admits\": []}", "  ],",
                 "  \"can_win\": true,", "  \"nearest_weights\": {\"cost\": 2.66666, \"annual_total\": 1.33334},",
                 "  \"always_beaten_by\": []", "}"}},
        CliCase{"WhatIfJsonAlwaysBeaten",
                onFixture({"what-if", "--option", "3", "--weights", "cost=1,annual-total=1", "--format", "json"}),
                {"{", "  \"option\": 3,", "  \"orientation\": \"North\",", "  \"passes\": true,",
                 "  \"relaxations\": [],", "  \"can_win\": false,", "  \"nearest_weights\": null,",
                 "  \"always_beaten_by\": [2]", "}"}},
        CliCase{"WhatIfJsonWithoutWeights",
                onFixture({"what-if", "--option", "1", "--format", "json"}),
                {"{", "  \"option\": 1,", "  \"orientation\": \"North\",", "  \"passes\": true,",
                 "  \"relaxations\": [],", "  \"can_win\": null,", "  \"nearest_weights\": null,",
                 "  \"always_beaten_by\": null", "}"}},
        CliCase{"WhatIfTextAlreadyFirstKeepsItsWeights",
                onFixture({"what-if", "--option", "1", "--orientation", "sw", "--weights", "cost=3,annual-total=1"}),
                {"Option 1, South West: passes", "Can come first with weights cost 3, annual-total 1"}},
        CliCase{"WhatIfTextRelaxations",
                onFixture({"what-if", "--option", "3", "--peak-cooling", "80", "--cost", "250"}),
                {"Option 3, North: fails", "Move peak-cooling from 80 to 90: also lets in Option 2",
                 "Move cost from 250 to 300: lets in no other option"}},
        CliCase{"WhatIfCsvRelaxations",
                onFixture({"what-if", "--option", "3", "--peak-cooling", "80", "--cost", "250", "--format", "csv"}),
                {"criterion,threshold,to,also_admits", "peak-cooling,80,90,2", "cost,250,300,"}},
        CliCase{"WhatIfBoundAndAlwaysBeaten",
                onFixture({"what-if", "--option", "3", "--at-most", "cost=250", "--weights", "annual-total=1"}),
                {"Option 3, North: fails", "Move cost from 250 to 300: lets in no other option",
                 "Cannot come first: always beaten by Option 2"}},
        // Option 2 beats 3 under any weights, but fails the flags: over the
        // passing set (option 1) and 3, the annual total makes 3 first.
        CliCase{"WhatIfOverThePassingSetAndTheOption",
                onFixture({"what-if", "--option", "3", "--peak-cooling", "88", "--at-least", "annual-total=35",
                           "--weights", "cost=1,annual-total=3"}),
                {"Option 3, North: fails", "Move peak-cooling from 88 to 90: lets in no other option",
                 "Can come first with weights cost 1, annual-total 3"}}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// The weights what-if prints, as --weights text.
std::string weightsFlag(const std::string& json)
{
    // Ends with the opening brace, so it matches an object but not "nearest_weights": null, which
    // what-if prints when an option cannot come first or no weights were given. The blank after
    // the colon must match the program's JSON exactly.
    const std::string start = "\"nearest_weights\": {";
    const std::size_t from = json.find(start);
    // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot be used in
    // a function that returns a string. The whole JSON is printed with the failure.
    EXPECT_NE(from, std::string::npos) << json;
    // Without this return, npos plus the 20 characters of start would wrap round to 19, and the
    // text would be cut from an unrelated place.
    if (from == std::string::npos)
        return {};
    // The weights object holds no nested object, so the first closing brace after from ends it.
    // With from at 100 and the brace at 160, the text starts at 120 and is 160 - 100 - 20 = 40
    // characters long, the length of "cost": 2.66666, "annual_total": 1.33334.
    const std::string inner = json.substr(from + start.size(), json.find('}', from) - from - start.size());
    std::string flag;
    // Turns "cost": 2.66666, "annual_total": 1.33334 into cost=2.66666,annual_total=1.33334.
    // Commas pass through as the separators --weights expects, and digits are copied as
    // characters, never parsed, so no rounding can creep in between the two runs.
    for (char c : inner) {
        if (c == ':')
            flag += '=';
        else if (c != '"' && c != ' ')
            flag += c;
    }
    return flag;
}

// Options 1 and 2 of the built-in dataset cost alike at South East, and a
// tie goes to 1: the weights given do not make 2 first, and those printed
// must, ranked again from their very text.
TEST(RankCommandsAgain, WhatIfWeightsRankTheOptionFirst)
{
    // The option stays text because it is used twice as text: as an argument of what-if and inside
    // the line expected from rank.
    struct Case {
        const char* option;
        const char* weights;
    };
    // No --dataset is passed here, so the option numbers refer to the built-in dataset. A weight
    // of 0, as for daylight in the first case, is accepted as long as another weight is above 0.
    for (const Case& c : {Case{"2", "cost=1,daylight=0"}, Case{"8", "cost=2,annual-total=1,daylight=0.5"},
                          Case{"12", "peak-cooling=1,cost=1"}}) {
        // Adds the option number to each failure message of this round, including one raised
        // inside weightsFlag.
        SCOPED_TRACE(c.option);
        // JSON is asked for because weightsFlag reads that format. The orientation holds a blank
        // and still arrives as one argument, since runProcess uses no shell.
        const ProcessResult asked =
            runProcess(VITRANA_CLI_PATH, {"what-if", "--option", c.option, "--orientation", "South East", "--weights",
                                          c.weights, "--format", "json"});
        // A failed ASSERT leaves the whole test, not just this round, so later options are then
        // not tried.
        ASSERT_EQ(asked.exitCode, 0) << asked.err;
        // Checked before the weights are cut out: where can_win is false, nearest_weights is null
        // and weightsFlag would have nothing to read.
        ASSERT_NE(asked.out.find("\"can_win\": true"), std::string::npos) << asked.out;
        const std::string weights = weightsFlag(asked.out);
        // The orientation must be the same as in the first run, because the weights were found for
        // that side's figures. No --format is given, so the answer is the text form searched
        // below.
        const ProcessResult ranked =
            runProcess(VITRANA_CLI_PATH, {"rank", "--orientation", "South East", "--weights", weights});
        ASSERT_EQ(ranked.exitCode, 0) << ranked.err;
        // The line break in front keeps "11. Option 2:" from matching, and the colon keeps option
        // 2 from matching "1. Option 25:". It also means the line cannot be the first of the
        // output, which holds as the heading with orientation and weights precedes it.
        EXPECT_NE(ranked.out.find(std::string("\n1. Option ") + c.option + ":"), std::string::npos) << weights << '\n'
                                                                                                    << ranked.out;
    }
}

// A suite of its own because its parameter is a UsageLine, while RankCommands takes a CliCase.
class RankUsageErrors : public testing::TestWithParam<UsageLine> {};

TEST_P(RankUsageErrors, OneExactLineAndStatusTwo) { expectUsageLine(GetParam()); }

// Only OptionNotInTheDataset needs the fixture: its options are 1 to 3, so 4 is the first number
// outside it. In WeightsTooLargeToAdd each weight fits a double, but their sum, 2e308, exceeds the
// largest, about 1.8e308. CostIndexDoesNotRank spells out the eight keys that rank, so a change to
// that set changes this text. Row names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RankUsageErrors,
    testing::Values(
        UsageLine{"RankWithoutWeights", {"rank"}, "rank needs --weights KEY=W[,KEY=W...] (see --help)"},
        UsageLine{"WhatIfWithoutOption", {"what-if", "--weights", "cost=1"}, "what-if needs --option N (see --help)"},
        UsageLine{"NegativeWeight",
                  {"rank", "--weights", "cost=2,annual-total=-1"},
                  "--weights \"cost=2,annual-total=-1\" gives \"annual-total\" \"-1\", which is not a weight of 0 or "
                  "more"},
        UsageLine{"WeightNotANumber",
                  {"rank", "--weights", "cost=much"},
                  "--weights \"cost=much\" gives \"cost\" \"much\", which is not a weight of 0 or more"},
        UsageLine{"WeightWithoutEquals",
                  {"what-if", "--option", "1", "--weights", "cost"},
                  "--weights \"cost\" has \"cost\", which is not KEY=WEIGHT (as in cost=2)"},
        UsageLine{"AllWeightsZero",
                  {"rank", "--weights", "cost=0,daylight=0"},
                  "--weights \"cost=0,daylight=0\" weighs every criterion 0; give one a weight above 0"},
        UsageLine{"WeightsTooLargeToAdd",
                  {"rank", "--weights", "cost=1e308,daylight=1e308"},
                  "--weights \"cost=1e308,daylight=1e308\" adds up to more than a number can hold"},
        UsageLine{"UnknownKeyMisspelt",
                  {"rank", "--weights", "daylihgt=1"},
                  "--weights \"daylihgt=1\" names no criterion that ranks, \"daylihgt\"; did you mean \"daylight\"?"},
        UsageLine{"CostIndexDoesNotRank",
                  {"rank", "--weights", "cost-index=1"},
                  "--weights \"cost-index=1\" names no criterion that ranks, \"cost-index\"; use peak-heating, "
                  "peak-cooling, peak-solar, annual-heating, annual-cooling, annual-total, daylight, cost"},
        UsageLine{
            "KeyTwice", {"rank", "--weights", "cost=1,cost=2"}, "--weights \"cost=1,cost=2\" names \"cost\" twice"},
        UsageLine{"OptionNotANumber", {"what-if", "--option", "five"}, "--option \"five\" is not an option number"},
        UsageLine{"OptionNotInTheDataset", onFixture({"what-if", "--option", "4"}),
                  "--option \"4\" names no option of the dataset"},
        UsageLine{"OptionIsNoFlagOfRank",
                  {"rank", "--weights", "cost=1", "--option", "3"},
                  "unknown flag \"--option\" for rank (see --help)"}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

}  // namespace
