// What a script meets: bounds on any criterion, figures without float
// noise, orientation spellings, --version, and each usage error's exact
// line. Expected lists were worked out from the dataset export's figures.
#include "CliCases.h"
#include "RunProcess.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// No shell splits the arguments, so "South West" is passed as one argument without quoting.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// Builds the lines that the options command prints in its default format, one per option in the
// order given: {15, 16} becomes "Option 15" and "Option 16".
std::vector<std::string> entries(const std::vector<int>& options)
{
    std::vector<std::string> lines;
    for (int option : options)
        lines.push_back("Option " + std::to_string(option));
    return lines;
}

// No row names a dataset, so all of them run on the one the program uses by default, and a change
// to its figures means working the lists out again. Rows that end in false give only some lines of
// a longer output.
class ScriptAnswers : public testing::TestWithParam<CliCase> {};

// Shortfalls show why noise matters: in doubles 84.8 - 80 is 4.799999999999997, but 4.8 must be
// printed. The relative figure is the shortfall over the threshold, 4.8 / 80 = 6 %, within the 10
// % of a near miss; option 2 has 13.4 / 80 = 16.75 %, printed as 16.8, and fails. With a single
// rule in force, every excluded option fails that rule alone, so both impact counts are 23.
TEST_P(ScriptAnswers, AsDefined) { expectAnswer(GetParam()); }

// An option is dominated when another is at least as good on every objective and better on one;
// without --objectives these are cost and annual total. At equal cost 400, option 1 dominates
// option 2 by 84.8 against 93.4. In the South West list, option 3 stays on the front although it
// costs 412 against 400, because its total of 85.5 beats 90.5. Option 12, with 415 and 88.6, beats
// option 1's total, so it is option 3 that dominates it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptAnswers,
    testing::Values(
        CliCase{"AtMostOnASumAndAtLeastOnACost",
                {"options", "--orientation", "South West", "--at-most", "annual_total=100", "--at-least", "cost=600"},
                entries({15, 16, 18, 19, 20, 21, 22, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 37})},
        CliCase{"AtMostOnAHigherIsBetterCriterion",
                {"options", "--at-most=daylight=3"},
                entries({9, 15, 16, 18, 19, 20, 21, 22, 25, 26, 31, 32, 34, 36})},
        CliCase{"AtLeastOnTheCostIndex",
                {"options", "--at-least", "cost-index=150"},
                entries({16, 17, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37})},
        CliCase{"BoundAndThresholdOnOneCriterionAreTwoRules",
                {"options", "--daylight", "4", "--at-most", "daylight=7"},
                entries({3, 4, 10, 11, 12, 24, 27, 28, 29, 30, 33})},
        CliCase{"ExplainTextNamesTheBound",
                {"explain", "--orientation", "east", "--at-most", "annual-total=80"},
                {"East, near misses within 10 %", "Option 1: near miss: Annual total 84.8 > 80 (+6.0 %)",
                 "Option 2: fails: Annual total 93.4 > 80 (+16.8 %)",
                 "Impact of annual-total at most 80: excludes 23, the only failure of 23"},
                false},
        CliCase{"ExplainCsvSumWithoutFloatNoise",
                {"explain", "--orientation", "E", "--at-most", "annual-total=80", "--format", "csv"},
                {"option,entry,name,status,criterion,value,threshold,shortfall,relative",
                 "1,Option 1,Historic 2750mm Height DGU,near miss,annual-total,84.8,80,4.8,6"},
                false},
        CliCase{"ExplainJsonBoundFailureAndImpact",
                {"explain", "--orientation", "East", "--at-most", "annual-total=80", "--format", "json"},
                {"    {\"option\": 1, \"entry\": \"Option 1\", \"name\": \"Historic 2750mm Height DGU\", \"passes\": "
                 "false, \"failures\": [{\"criterion\": \"annual-total\", \"bound\": \"at-most\", \"value\": 84.8, "
                 "\"threshold\": 80, \"shortfall\": 4.8, \"relative\": 6}]},",
                 "  \"impact\": [{\"criterion\": \"annual-total\", \"bound\": \"at-most\", \"threshold\": 80, "
                 "\"excludes\": 23, \"only_failure\": 23}]"},
                false},
        CliCase{"ParetoCsvSumWithoutFloatNoise",
                {"pareto", "--orientation", "east", "--cost", "400", "--format", "csv"},
                {"option,entry,name,on_front,dominated_by,cost,annual_total",
                 "1,Option 1,Historic 2750mm Height DGU,true,,400,84.8",
                 "2,Option 2,Historic 3200mm Height DGU,false,1,400,93.4"}},
        CliCase{"ParetoCsvTotalsReadAsTheyAddUp",
                {"pareto", "--orientation", "south-west", "--cost", "415", "--format", "csv"},
                {"option,entry,name,on_front,dominated_by,cost,annual_total",
                 "1,Option 1,Historic 2750mm Height DGU,true,,400,90.5",
                 "2,Option 2,Historic 3200mm Height DGU,false,1,400,100",
                 "3,Option 3,Body Tinted 3200mm Height DGU,true,,412,85.5",
                 "4,Option 4,Hard Coat Low-E 2750mm Height DGU,false,1,415,122.1",
                 "5,Option 5,Hard Coat Low-E 3200mm Height DGU (Benchmark),false,1,415,132.3",
                 "6,Option 6,Hard Coat Low-E 3850mm Height DGU,false,1,415,147.3",
                 "11,Option 11,Hard Coat Low-E 2/3 Height DGU,false,1,415,119",
                 "12,Option 12,Hard Coat Low-E 1/3 Height DGU,false,3,415,88.6"}},
        CliCase{"ParetoJsonSumWithoutFloatNoise",
                {"pareto", "--orientation", "S", "--objectives", "annual-total,daylight", "--format", "json"},
                {"    {\"option\": 2, \"entry\": \"Option 2\", \"name\": \"Historic 3200mm Height DGU\", \"on_front\": "
                 "true, \"dominated_by\": null, \"annual_total\": 105.1, \"daylight_factor\": 8.91},"},
                false}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// Every threshold flag of the main window is the bound on its key's better
// side: the same options pass, in every command that filters.
TEST(ScriptBounds, ThresholdFlagsEqualTheirBounds)
{
    // One criterion said in two ways: its own flag, and the general bound flag that should mean
    // the same with the same value.
    struct Same {
        const char* flag;
        const char* bound;
        const char* value;
    };
    // Daylight is the one criterion here where higher is better, so its threshold is a lower
    // bound; the others are upper bounds.
    for (const Same& same : {Same{"--peak-heating", "--at-most", "70"}, Same{"--peak-cooling", "--at-most", "100"},
                             Same{"--peak-solar", "--at-most", "80"}, Same{"--daylight", "--at-least", "4.64"},
                             Same{"--cost", "--at-most", "615"}}) {
        // The flag without its two dashes is the criterion's key: "--peak-heating" with "70" gives
        // "peak-heating=70".
        const std::string key = std::string(same.flag).substr(2) + "=" + same.value;
        for (const char* command : {"options", "pareto"}) {
            const ProcessResult byFlag = cli({command, "--orientation", "West", same.flag, same.value});
            const ProcessResult byBound = cli({command, "--orientation", "West", same.bound, key});
            EXPECT_EQ(byBound.out, byFlag.out) << command << ' ' << key;
            // Exit codes are not checked in this loop, so this line catches the case where both
            // runs print nothing and compare as equal.
            EXPECT_NE(byFlag.out, "") << key;
        }
    }
}

class OrientationSpellings : public testing::TestWithParam<const char*> {};

// Runs ranges because its JSON repeats the orientation as the program understood it, under its
// full name.
TEST_P(OrientationSpellings, ReadAsTheNameItStandsFor)
{
    const ProcessResult r = cli({"ranges", "--orientation", GetParam(), "--format", "json"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, cli({"ranges", "--orientation", "South West", "--format", "json"}).out);
    // The comparison above would also hold if every spelling, the full name included, were read as
    // one wrong orientation; the printed name rules that out.
    EXPECT_TRUE(r.out.starts_with("{\"orientation\": \"South West\", ")) << r.out;
}

// Covers the full name with a hyphen or a blank and the short form, each in several cases. Leaving
// the separator out is not accepted: "southwest" is among the usage errors below.
INSTANTIATE_TEST_SUITE_P(Spellings, OrientationSpellings,
                         testing::Values("south-west", "SOUTH WEST", "South-West", "sw", "SW", "sW"));

TEST(ScriptVersion, PrintsTheProjectsVersion)
{
    const ProcessResult r = cli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // VITRANA_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    // The exact comparison allows nothing else on standard output, so a script can read the
    // version from the one line.
    EXPECT_EQ(r.out, "vitrana-cli " VITRANA_VERSION "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_NE(cli({"--help"}).out.find("--version"), std::string::npos);
}

// Holds the rows for bounds, sort keys, orientations and missing values; the expected text again
// leaves out the program's name.
class ScriptUsageErrors : public testing::TestWithParam<UsageLine> {};

TEST_P(ScriptUsageErrors, OneExactLineAndStatusTwo) { expectUsageLine(GetParam()); }

// The order is part of the expected message, so a new criterion has to be put in the same place
// here as in the program. It includes cost-index, which can be bounded though not ranked by.
const std::string AllKeys =
    "peak-heating, peak-cooling, peak-solar, annual-heating, annual-cooling, annual-total, daylight, cost, "
    "cost-index";

// The key ends at the first equals sign, so "cost=" has the key cost and an empty number, which is
// refused as no number. An unknown key gets a suggestion when it is close to a known one, such as
// annual_totl, and the full list when it is not, such as price. A flag that follows another is
// never taken as its value: "--cost --daylight 4" complains about --cost. A flag that exists for
// other commands but not for this one is reported as unknown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ScriptUsageErrors,
    testing::Values(
        UsageLine{"AtMostWithoutEquals",
                  {"options", "--at-most", "cost"},
                  "--at-most \"cost\" is not KEY=VALUE (as in cost=500)"},
        UsageLine{"AtLeastNotANumber",
                  {"explain", "--at-least", "cost=cheap"},
                  "--at-least \"cost=cheap\" has \"cheap\", which is not a decimal number or is too large"},
        UsageLine{"AtMostEmptyNumber",
                  {"pareto", "--at-most=cost="},
                  "--at-most \"cost=\" has \"\", which is not a decimal number or is too large"},
        UsageLine{"AtMostUnknownKeyListsEveryKey",
                  {"options", "--at-most", "price=5"},
                  "--at-most \"price=5\" names no criterion \"price\"; use " + AllKeys},
        UsageLine{"AtLeastMisspeltKey",
                  {"options", "--at-least", "annual_totl=5"},
                  "--at-least \"annual_totl=5\" names no criterion \"annual_totl\"; did you mean \"annual-total\"?"},
        UsageLine{"OwnKeyWithoutItsDataset",
                  {"options", "--at-most", "embodied-carbon=5"},
                  "--at-most \"embodied-carbon=5\" names no criterion \"embodied-carbon\"; use " + AllKeys},
        UsageLine{"SortKeyMisspelt",
                  {"options", "--sort", "daylihgt"},
                  "--sort \"daylihgt\" names no criterion \"daylihgt\"; did you mean \"daylight\"?"},
        UsageLine{
            "AtMostOnRanges", {"ranges", "--at-most", "cost=5"}, "unknown flag \"--at-most\" for ranges (see --help)"},
        UsageLine{"ValueTakenByTheNextFlag", {"options", "--cost", "--daylight", "4"}, "--cost needs a value"},
        UsageLine{"DatasetNeedsAFileName", {"--dataset", "--format", "csv"}, "--dataset needs a file name"},
        UsageLine{"GlazingTypesWithoutTrailingBlank",
                  {"options", "--glazing-type", "Double"},
                  "--glazing-type \"Double\" is not a glazing type; use 1 to 4 or one of \"Double Glazed\", "
                  "\"Vented Façade (500mm)\", \"Vented Façade (250mm)\", \"Triple Glazed\""},
        UsageLine{"OrientationNamesEverySpelling",
                  {"explain", "--orientation", "southwest"},
                  "--orientation \"southwest\" is not an orientation; use one of \"North\", \"North East\", "
                  "\"East\", \"South East\", \"South\", \"South West\", \"West\", \"North West\" or \"N\", \"NE\", "
                  "\"E\", \"SE\", \"S\", \"SW\", \"W\", \"NW\", in any case, with - for the blank"}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

// Every flag that takes a value says so when it has none: at the end of
// the line, or followed by another flag.
TEST(ScriptUsageErrors, EveryFlagMissingItsValueSaysSo)
{
    // The command must be one that accepts the flag, or the answer would be the unknown flag
    // message instead.
    struct FlagOf {
        const char* command;
        const char* flag;
    };
    // A new flag that takes a value needs a row of its own here, since the list is not drawn from
    // the program.
    for (const FlagOf& f :
         {FlagOf{"options", "--orientation"}, FlagOf{"options", "--peak-heating"}, FlagOf{"options", "--peak-cooling"},
          FlagOf{"options", "--peak-solar"}, FlagOf{"options", "--daylight"}, FlagOf{"options", "--cost"},
          FlagOf{"options", "--glazing-type"}, FlagOf{"options", "--at-most"}, FlagOf{"options", "--at-least"},
          FlagOf{"options", "--format"}, FlagOf{"options", "--sort"}, FlagOf{"explain", "--within"},
          FlagOf{"pareto", "--objectives"}, FlagOf{"ranges", "--orientation"}, FlagOf{"dataset", "--format"}}) {
        // The whole of standard error with its newline, as in "vitrana-cli: --cost needs a value",
        // so a second line of complaint would fail the test.
        const std::string said = std::string("vitrana-cli: ") + f.flag + " needs a value\n";
        // The first form ends the line right after the flag, the second puts --format json behind
        // it. For the --format rows the second form reads "--format --format json", so the flag
        // must not take even its own name as its value.
        for (const std::vector<std::string>& args : {std::vector<std::string>{f.command, f.flag},
                                                     std::vector<std::string>{f.command, f.flag, "--format", "json"}}) {
            const ProcessResult r = cli(args);
            EXPECT_EQ(r.exitCode, 2) << f.command << ' ' << f.flag;
            EXPECT_EQ(r.err, said);
        }
    }
}

}  // namespace
