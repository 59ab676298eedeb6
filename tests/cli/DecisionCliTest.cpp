// explain, pareto and options --sort, run as a user would run them.
#include "CliCases.h"
#include "RunProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// Runs the deciding commands on the built-in dataset and checks them in three ways. Rows of
// CliCase go through expectAnswer, which compares stdout with fixed lines; rows of UsageError go
// through cli() and are checked for status 2 and a fragment of the message. The last test compares
// two commands with each other instead of with fixed text, so it fails if explain and options
// judge the same flags differently. No --dataset is passed, so each figure in the tables comes
// from the built-in data and has to change with it.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// An empty fixture: it only carries the row, so nothing passes from one case to the next.
class DecisionCommands : public testing::TestWithParam<CliCase> {};

// A row ending in false lists just some of the lines. Each must be found together with its line
// break, but their order and whatever lies between them are not checked. The other rows fix stdout
// to the byte.
TEST_P(DecisionCommands, AnswerAsDefined) { expectAnswer(GetParam()); }

// In the West row option 36 (650, 88.6) is dominated by 33 (640, 63.1) and also by 34 (650, 57.6);
// the lower number is named. The named option need not be on the front itself: 3 names 1, which 2
// dominates. A near miss fails on numbers only, each within the margin: option 28 at 105.1 against
// 100 is 5.1 % over and counts, while 15 at 7.4 % does not, because it also has a shading device.
// A threshold of 0 allows no percentage, so relative is null and there is no near miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionCommands,
    testing::Values(
        CliCase{"ParetoTextDefaultObjectives",
                {"pareto", "--orientation", "South West"},
                {"Option 1", "Option 3", "Option 9"}},
        CliCase{
            "ParetoJsonOfThePassingSet",
            {"pareto", "--orientation", "West", "--glazing-type", "3", "--format", "json"},
            {"{", "  \"orientation\": \"West\",", "  \"objectives\": [\"cost\", \"annual-total\"],",
             "  \"front\": [33, 34, 35],", "  \"options\": [",
             "    {\"option\": 33, \"entry\": \"Option 33\", \"name\": \"Narrow 3850mm Height NDSF; Fritted Outer\", "
             "\"on_front\": true, \"dominated_by\": null, \"cost\": 640, \"annual_total\": 63.1},",
             "    {\"option\": 34, \"entry\": \"Option 34\", \"name\": \"Narrow 3850mm Height NDSF; Interstitial "
             "Blinds\", \"on_front\": true, \"dominated_by\": null, \"cost\": 650, \"annual_total\": 57.6},",
             "    {\"option\": 35, \"entry\": \"Option 35\", \"name\": \"Narrow 3850mm Height MDSF; Clear Outer\", "
             "\"on_front\": true, \"dominated_by\": null, \"cost\": 615, \"annual_total\": 119.3},",
             "    {\"option\": 36, \"entry\": \"Option 36\", \"name\": \"Narrow 3850mm Height MDSF; Interstitial "
             "Blinds\", \"on_front\": false, \"dominated_by\": 33, \"cost\": 650, \"annual_total\": 88.6}",
             "  ]", "}"}},
        CliCase{"ParetoCsvThreeObjectives",
                {"pareto", "--orientation=West", "--glazing-type=3",
                 "--objectives=annual-heating,peak-cooling,daylight", "--format=csv"},
                {"option,entry,name,on_front,dominated_by,annual_heating,peak_cooling,daylight_factor",
                 "33,Option 33,\"Narrow 3850mm Height NDSF; Fritted Outer\",true,,1.5,101,4.64",
                 "34,Option 34,\"Narrow 3850mm Height NDSF; Interstitial Blinds\",true,,1.8,77.8,2.1",
                 "35,Option 35,\"Narrow 3850mm Height MDSF; Clear Outer\",true,,1,181,7.73",
                 "36,Option 36,\"Narrow 3850mm Height MDSF; Interstitial Blinds\",false,33,3.1,140.6,1.77"}},
        CliCase{"ParetoOfAnEmptySet",
                {"pareto", "--cost", "1", "--format", "json"},
                {"{", "  \"orientation\": \"North\",", "  \"objectives\": [\"cost\", \"annual-total\"],",
                 "  \"front\": [],", "  \"options\": []", "}"}},
        CliCase{"ParetoDaylightIsBetterHigher",
                {"pareto", "--objectives", "cost,daylight", "--format", "json"},
                {"  \"front\": [2, 6],",
                 "    {\"option\": 1, \"entry\": \"Option 1\", \"name\": \"Historic 2750mm Height DGU\", \"on_front\": "
                 "false, \"dominated_by\": 2, \"cost\": 400, \"daylight_factor\": 7.37},",
                 "    {\"option\": 3, \"entry\": \"Option 3\", \"name\": \"Body Tinted 3200mm Height DGU\", "
                 "\"on_front\": false, \"dominated_by\": 1, \"cost\": 412, \"daylight_factor\": 6.64},"},
                false},
        CliCase{"ExplainTextTypicalUse",
                {"explain", "--orientation", "South West", "--peak-cooling", "100", "--without-shading"},
                {"South West, near misses within 10 %", "Option 8: passes",
                 "Option 15: fails: Peak cooling 107.4 > 100 (+7.4 %); Has a shading device",
                 "Option 16: fails: Has a shading device", "Option 28: near miss: Peak cooling 105.1 > 100 (+5.1 %)",
                 "Near misses: Option 28", "Impact of peak-cooling: excludes 21, the only failure of 15",
                 "Impact of shading: excludes 16, the only failure of 10"},
                false},
        CliCase{"ExplainTextNearMissesByRelativeShortfall",
                {"explain", "--orientation", "East", "--daylight", "9", "--within", "9.5"},
                {"East, near misses within 9.5 %", "Option 2: near miss: Daylight factor 8.91 < 9 (+1.0 %)",
                 "Near misses: Option 2, Option 7, Option 5, Option 13, Option 14"},
                false},
        CliCase{"ExplainTextNoNearMiss",
                {"explain", "--cost", "1", "--within", "0"},
                {"Option 1: fails: Façade cost 400 > 1 (+39900.0 %)", "Near misses: none",
                 "Impact of cost: excludes 37, the only failure of 37"},
                false},
        CliCase{"ExplainCsvOneRowPerFailure",
                {"explain", "--peak-heating", "99", "--cost", "415", "--format", "csv"},
                {"option,entry,name,status,criterion,value,threshold,shortfall,relative",
                 "1,Option 1,Historic 2750mm Height DGU,near miss,peak-heating,99.1,99,0.1,0.101010101",
                 "3,Option 3,Body Tinted 3200mm Height DGU,passes,,,,,",
                 "15,Option 15,\"Hard Coat Low-E 3200mm Height DGU; Solid Louvres\",fails,cost,615,415,200,"
                 "48.192771084"},
                false},
        CliCase{"ExplainJsonCategoricalAndNumeric",
                {"explain", "--glazing-type", "4", "--daylight", "7.2", "--format", "json"},
                {"{", "  \"orientation\": \"North\",", "  \"within\": 10,", "  \"options\": [",
                 "    {\"option\": 1, \"entry\": \"Option 1\", \"name\": \"Historic 2750mm Height DGU\", \"passes\": "
                 "false, \"failures\": [{\"criterion\": \"glazing-type\", \"value\": 1}]},",
                 "    {\"option\": 37, \"entry\": \"Option 37\", \"name\": \"High Performance Structural Triple "
                 "Glazed 3850mm Height TGU\", \"passes\": false, \"failures\": [{\"criterion\": \"daylight\", "
                 "\"value\": 7.19, \"threshold\": 7.2, \"shortfall\": 0.01, \"relative\": 0.138888889}]}",
                 "  ],", "  \"near_misses\": [37],",
                 "  \"impact\": [{\"criterion\": \"daylight\", \"excludes\": 29, \"only_failure\": 1}, "
                 "{\"criterion\": \"glazing-type\", \"excludes\": 36, \"only_failure\": 8}]",
                 "}"},
                false},
        CliCase{"ExplainJsonZeroThresholdIsNull",
                {"explain", "--orientation", "North", "--peak-solar", "0", "--format", "json"},
                {"    {\"option\": 5, \"entry\": \"Option 5\", \"name\": \"Hard Coat Low-E 3200mm Height DGU "
                 "(Benchmark)\", \"passes\": false, \"failures\": [{\"criterion\": \"peak-solar\", \"value\": 78.8, "
                 "\"threshold\": 0, \"shortfall\": 78.8, \"relative\": null}]},",
                 "  \"near_misses\": [],"},
                false},
        CliCase{"OptionsSortedBestFirst",
                {"options", "--sort", "daylight", "--glazing-type", "2"},
                {"Option 27", "Option 29", "Option 28", "Option 30", "Option 32", "Option 31"}},
        CliCase{"OptionsSortedCsvKeepsRecords",
                {"options", "--sort", "daylight", "--glazing-type", "3", "--format", "csv"},
                {"option,entry,name,glazing_type,shading,daylight_factor,cost,cost_index,peak_heating,peak_cooling,"
                 "peak_solar,annual_heating,annual_cooling",
                 "35,Option 35,\"Narrow 3850mm Height MDSF; Clear Outer\",3,1,7.73,615,148,56.4,110.8,43.3,1.2,87.8",
                 "33,Option 33,\"Narrow 3850mm Height NDSF; Fritted Outer\",3,1,4.64,640,154,62.4,56.9,28.3,1.5,55.1",
                 "34,Option 34,\"Narrow 3850mm Height NDSF; Interstitial Blinds\",3,2,2.1,650,157,64.4,52.7,18.8,1.8,"
                 "49.1",
                 "36,Option 36,\"Narrow 3850mm Height MDSF; Interstitial Blinds\",3,2,1.77,650,157,68.8,73.2,15.6,3.3,"
                 "66.6"}},
        CliCase{
            "OptionsSortTiesByOptionNumber", {"options", "--sort", "cost", "--cost", "400"}, {"Option 1", "Option 2"}}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// Lives in the unnamed namespace, so it does not clash with the type of the same name in
// CliProcessTest.cpp.
struct UsageError {
    const char* name;
    std::vector<std::string> args;
    // A fragment that stderr has to contain; the rest of the message is left open.
    const char* mention;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UsageError. Without it a failing row would be shown as raw bytes.
void PrintTo(const UsageError& row, std::ostream* out) { *out << row.name; }

// Suite names are not protected by the unnamed namespace, so this one differs from CliUsageErrors
// in case both files are linked into one test program.
class DecisionUsageErrors : public testing::TestWithParam<UsageError> {};

TEST_P(DecisionUsageErrors, ExitWithStatusTwoAndOneLine)
{
    const ProcessResult r = cli(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    // Nothing may be printed before the error is found, so the arguments have to be checked before
    // the answer is begun.
    EXPECT_EQ(r.out, "");
    // Counts line breaks, so a value echoed with its own raw line break would give 2 and fail.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().mention), std::string::npos) << r.err;
}

// --within takes a bare number, so "10%" is refused just as -1 is. Flags belong to commands:
// --within is refused by pareto and --sort by explain. In a list of objectives the empty piece
// between two commas is not skipped but looked up as a criterion named "", and a repeated or
// single objective is an error too. The misspelt key annual_totl has to be answered with the valid
// key annual-total. Line breaks in keys come back as \x0a.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DecisionUsageErrors,
    testing::Values(UsageError{"NegativeWithin", {"explain", "--within", "-1"}, "--within \"-1\""},
                    UsageError{"WithinNotANumber", {"explain", "--within", "10%"}, "percentage"},
                    UsageError{"WithinOnPareto", {"pareto", "--within", "3"}, "\"--within\""},
                    UsageError{"SortOnExplain", {"explain", "--sort", "cost"}, "\"--sort\""},
                    UsageError{"OneObjective", {"pareto", "--objectives", "cost"}, "two or more"},
                    UsageError{"RepeatedObjective", {"pareto", "--objectives", "cost,cost"}, "\"cost\" twice"},
                    UsageError{"EmptyObjective", {"pareto", "--objectives", "cost,,daylight"}, "no criterion \"\""},
                    UsageError{
                        "MisspeltKeyListsTheKeys", {"pareto", "--objectives", "cost,annual_totl"}, "annual-total"},
                    UsageError{"UnknownSortKey", {"options", "--sort", "price"}, "\"price\""},
                    UsageError{"SortKeyWithLineBreak", {"options", "--sort", "d\n"}, "no criterion \"d\\x0a\""},
                    UsageError{"ObjectiveWithLineBreak", {"pareto", "--objectives", "cost,x\ny"}, "\"x\\x0ay\""},
                    UsageError{"ParetoUnknownOrientation", {"pareto", "--orientation", "Up"}, "\"Up\""},
                    UsageError{"ExplainBadThreshold", {"explain", "--cost", "cheap"}, "--cost \"cheap\""},
                    UsageError{"ExplainFormatMissing", {"explain", "--format"}, "needs a value"}),
    [](const testing::TestParamInfo<UsageError>& info) { return std::string(info.param.name); });

TEST(DecisionHelp, DocumentsTheNewCommandsAndFlags)
{
    // Kept in a variable, as the same text is searched for each word and then compared with the
    // help of a command.
    const std::string help = cli({"--help"}).out;
    for (const char* word : {"explain", "pareto", "--within", "--objectives", "--sort", "annual-total"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // Asking for help after a command gives the general help, so the new commands need no text of
    // their own.
    EXPECT_EQ(cli({"pareto", "--help"}).out, help);
}

// Every option appears once in explain's JSON, in option order, and its
// "passes" agrees with what options lists for the same flags.
TEST(DecisionAgreement, ExplainPassesExactlyWhatOptionsLists)
{
    // One list serves both commands, so a difference in the answers can only come from the
    // commands. It sets an upper bound, a lower bound and an orientation other than the default.
    const std::vector<std::string> flags = {"--orientation", "North East", "--peak-solar", "80", "--daylight", "3"};
    std::vector<std::string> explainArgs = {"explain", "--format", "json"};
    std::vector<std::string> optionsArgs = {"options"};
    explainArgs.insert(explainArgs.end(), flags.begin(), flags.end());
    // The flags go after the command name. The options run gets no --format and no --sort, so it
    // prints plain entries in option order, the form that is built up in listed.
    optionsArgs.insert(optionsArgs.end(), flags.begin(), flags.end());
    const std::string json = cli(explainArgs).out;
    std::string listed;
    // Only moves forward through the JSON. An entry that came before its predecessor would not be
    // found, which is how the order is checked.
    std::size_t at = 0;
    for (int option = 1; option <= 37; ++option) {
        // The closing quote belongs to the search text: without it "Option 1" would also match
        // "Option 10".
        const std::string entry = "\"entry\": \"Option " + std::to_string(option) + "\"";
        const std::size_t found = json.find(entry, at);
        // Ends the test at the first missing option, since the searches below need a valid
        // position to start from.
        ASSERT_NE(found, std::string::npos) << option;
        at = found;
        // In a record passes comes after entry, so the first one found from here is this option's
        // own.
        const std::size_t passes = json.find("\"passes\": ", at);
        // 10 is the length of the text "passes": with its quotes, colon and space, so the
        // comparison starts at the value itself and reads the four letters of true.
        if (json.compare(passes + 10, 4, "true") == 0)
            listed += "Option " + std::to_string(option) + "\n";
    }
    // Equal text means the same options in the same order: one passed by explain but left out by
    // options, or the reverse, shows up as a differing line.
    EXPECT_EQ(listed, cli(optionsArgs).out);
}

}  // namespace
