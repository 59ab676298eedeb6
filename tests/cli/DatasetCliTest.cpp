// vitrana-cli on a dataset file: the export reads back to the same bytes,
// a bad file is refused with its problems, and a criterion of the file's
// own works as a key and a column.
#include "RunProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Hands back the whole result and asserts nothing, so the tests that expect an answer and those
// that expect status 2 can share it.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// A file of this process's own: the test cases run as parallel processes.
std::string saved(const std::string& name, const std::string& text)
{
    // Within one process the name alone tells files apart: a second call with the same name
    // overwrites the first file, so a test that needs two files at once must name them
    // differently.
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "-" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a child process opens it. Binary mode keeps line breaks as given, which the
    // comparison of bytes rests on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A std::string, not the bare literal of the macro, so that Examples + "/file.csv" concatenates.
const std::string Examples = VITRANA_EXAMPLES_DIR;

// The parameter is the arguments that go before the subcommand; an empty list runs the command
// without --dataset.
class DatasetRoundTrip : public testing::TestWithParam<std::vector<std::string>> {};

// Export, import, export: the same bytes, in CSV and in JSON.
TEST_P(DatasetRoundTrip, ExportReadsBackToTheSameBytes)
{
    // The loop variable is a std::string although the list holds literals, because "round-trip." +
    // format below needs one.
    for (const std::string format : {"csv", "json"}) {
        // A fresh copy for each format, so that the JSON pass does not carry the CSV pass's
        // arguments.
        std::vector<std::string> args = GetParam();
        args.insert(args.end(), {"dataset", "--format", format});
        const ProcessResult first = cli(args);
        // Ends the test here when the export fails; otherwise its partial output would be saved
        // and the import blamed for it.
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string path = saved("round-trip." + format, first.out);
        const ProcessResult second = cli({"--dataset", path, "dataset", "--format", format});
        EXPECT_EQ(second.err, "");
        // The second export is compared with the first, not with the file given, which may be laid
        // out differently from what the export writes.
        EXPECT_EQ(second.out, first.out) << format;
    }
}

// With no name generator the cases are numbered from 0 in this order, so /3 is
// practice-catalogue.csv; a value inserted earlier shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Datasets, DatasetRoundTrip,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"--dataset", Examples + "/small-semicolon.csv"},
                                         std::vector<std::string>{"--dataset", Examples + "/generated-300.csv"},
                                         std::vector<std::string>{"--dataset", Examples + "/practice-catalogue.csv"},
                                         std::vector<std::string>{"--dataset", Examples + "/daylight-study.csv"}));

// The file's provenance comes back above the header, or as the JSON's
// metadata; a file without cost columns exports none.
TEST(DatasetCli, ExportWritesTheFilesProvenanceBack)
{
    const ProcessResult csv = cli({"--dataset", Examples + "/daylight-study.csv", "dataset"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The cut falls before the first row of option 1, which leaves the provenance and the header.
    // The last two column names are quoted because they contain commas.
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\n1,")),
              "# title: Parametric daylight study\n# source: Climate-based daylight modelling, 2026\n"
              "option,name,orientation,\"sda (% floor area, higher)\",\"glare (% occupied hours, lower, peak)\"");
    // One option with a cost of 1 at all eight orientations; the space in "cost basis" becomes an
    // underscore in the JSON key.
    const std::string withCurrency = saved("currency.csv", "# cost basis: 1Q/2026 Paris\n# currency: €\n"
                                                           "option,name,orientation,cost\n"
                                                           "1,A,North,1\n1,A,North East,1\n1,A,East,1\n"
                                                           "1,A,South East,1\n1,A,South,1\n1,A,South West,1\n"
                                                           "1,A,West,1\n1,A,North West,1\n");
    const ProcessResult json = cli({"--dataset", withCurrency, "dataset", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out.substr(0, json.out.find("\n  \"records\"")),
              "{\n  \"metadata\": {\"cost_basis\": \"1Q/2026 Paris\", \"currency\": \"€\"},");
}

TEST(DatasetCli, SemicolonExampleEqualsItsCommaTwin)
{
    const ProcessResult semicolon = cli({"--dataset", Examples + "/small-semicolon.csv", "dataset"});
    ASSERT_EQ(semicolon.exitCode, 0);
    // The twin is the semicolon file's own export, so a second example need not be kept in step
    // with it.
    const ProcessResult twin = cli({"--dataset", saved("twin.csv", semicolon.out), "dataset"});
    EXPECT_EQ(twin.out, semicolon.out);
    // Equality alone would still hold if both exports dropped this column, so its presence is
    // checked separately.
    EXPECT_NE(semicolon.out.find("\"embodied_carbon (kgCO2e/m² façade area, lower)\""), std::string::npos);
}

// The example's glazing types, in order of first appearance: Double Glazed
// (option 1), Triple Glazed (2), Timber Curtain Wall (3).
TEST(DatasetCli, GlazingTypeNamesTheDatasetsOwnTypes)
{
    const std::vector<std::string> small = {"--dataset", Examples + "/small-semicolon.csv", "options"};
    const auto options = [&small](const std::string& type) {
        std::vector<std::string> args = small;
        args.insert(args.end(), {"--glazing-type", type});
        return cli(args);
    };
    EXPECT_EQ(options("Timber Curtain Wall").out, "Option 3\n");
    // A number is the type's place in the order of first appearance, counted from 1, so 3 gives
    // the same answer as the name above.
    EXPECT_EQ(options("3").out, "Option 3\n");
    EXPECT_EQ(options("2").out, "Option 2\n");
    const ProcessResult builtInName = options("Vented Façade (500mm)");
    EXPECT_EQ(builtInName.exitCode, 2);
    EXPECT_EQ(builtInName.err, "vitrana-cli: --glazing-type \"Vented Façade (500mm)\" is not a glazing type; use 1 "
                               "to 3 or one of \"Double Glazed\", \"Triple Glazed\", \"Timber Curtain Wall\"\n");
}

TEST(DatasetCli, OwnCriterionSortsRanksAndIsExported)
{
    const std::string file = Examples + "/small-semicolon.csv";
    // At South the carbon is 49.75 for option 3, 63.5 for option 1 and 82.25 for option 2, and the
    // lowest comes first.
    EXPECT_EQ(cli({"--dataset", file, "options", "--orientation", "South", "--sort", "embodied_carbon"}).out,
              "Option 3\nOption 1\nOption 2\n");
    EXPECT_EQ(cli({"--dataset", file, "options", "--orientation", "South", "--sort", "embodied-carbon"}).out,
              "Option 3\nOption 1\nOption 2\n");
    // Option 1 beats option 2 on both objectives (415.5 < 700.5, 62.5 < 81.25). Option 3 costs
    // more than option 1 but has less carbon, 48.75, so neither dominates the other and both stay
    // on the front.
    EXPECT_EQ(cli({"--dataset", file, "pareto", "--objectives", "cost,embodied-carbon", "--format", "csv"}).out,
              "option,entry,name,on_front,dominated_by,cost,embodied_carbon\n"
              "1,Option 1,\"Clear double glazed unit; 2750 mm\",true,,415.5,62.5\n"
              "2,Option 2,Solar control triple glazed,false,1,700.5,81.25\n"
              "3,Option 3,Timber curtain wall with louvres,true,,615.5,48.75\n");
    const std::string csv = cli({"--dataset", file, "options", "--format", "csv"}).out;
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "option,entry,name,glazing_type,shading,daylight_factor,cost,cost_index,peak_heating,peak_cooling,"
              "peak_solar,annual_heating,annual_cooling,embodied_carbon");
    // Without --dataset the key names no criterion, so the same sort is a usage error.
    EXPECT_EQ(cli({"options", "--sort", "embodied-carbon"}).exitCode, 2);
}

// Bounds on the file's own criterion, on either side, and its column in
// explain and pareto, in CSV and JSON.
TEST(DatasetCli, OwnCriterionTakesBoundsAndIsAColumnOfEveryAnswer)
{
    const std::string file = Examples + "/small-semicolon.csv";
    // The bound is exactly option 1's value, and option 1 passes here and under --at-least below:
    // both bounds include their limit.
    EXPECT_EQ(cli({"--dataset", file, "options", "--orientation", "South", "--at-most", "embodied_carbon=63.5"}).out,
              "Option 1\nOption 3\n");
    EXPECT_EQ(cli({"--dataset", file, "options", "--orientation", "S", "--at-least", "embodied-carbon=63.5"}).out,
              "Option 1\nOption 2\n");
    // The shortfall is the distance past the bound and the relative figure its percentage of the
    // threshold: 63.5 − 50 = 13.5, and 13.5 / 50 is 27 %. An option that passes leaves the five
    // columns from criterion to relative empty.
    EXPECT_EQ(cli({"--dataset", file, "explain", "--orientation", "South", "--at-most", "embodied_carbon=50",
                   "--format", "csv"})
                  .out,
              "option,entry,name,status,criterion,value,threshold,shortfall,relative,embodied_carbon\n"
              "1,Option 1,\"Clear double glazed unit; 2750 mm\",fails,embodied-carbon,63.5,50,13.5,27,63.5\n"
              "2,Option 2,Solar control triple glazed,fails,embodied-carbon,82.25,50,32.25,64.5,82.25\n"
              "3,Option 3,Timber curtain wall with louvres,passes,,,,,,49.75\n");
    // From below the shortfall is threshold minus value, still positive: 50 − 49.75 = 0.25, which
    // is 0.5 % of 50. Options 1 and 2 lie above 50, so only option 3 fails.
    const std::string json = cli({"--dataset", file, "explain", "--orientation", "South", "--at-least",
                                  "embodied-carbon=50", "--format", "json"})
                                 .out;
    EXPECT_NE(json.find("    {\"option\": 3, \"entry\": \"Option 3\", \"name\": \"Timber curtain wall with louvres\", "
                        "\"passes\": false, \"failures\": [{\"criterion\": \"embodied-carbon\", \"bound\": "
                        "\"at-least\", \"value\": 49.75, \"threshold\": 50, \"shortfall\": 0.25, \"relative\": "
                        "0.5}], \"embodied_carbon\": 49.75}\n"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("  \"near_misses\": [3],\n"), std::string::npos) << json;
    // With cost and annual total as objectives, option 3 dominates option 2 (615.5 < 700.5, 83.6 <
    // 96.6). Option 1 no longer does, as its annual total of 142.3 is higher, but being the
    // cheapest it stays on the front.
    EXPECT_EQ(cli({"--dataset", file, "pareto", "--orientation", "South", "--format", "csv"}).out,
              "option,entry,name,on_front,dominated_by,cost,annual_total,embodied_carbon\n"
              "1,Option 1,\"Clear double glazed unit; 2750 mm\",true,,415.5,142.3,63.5\n"
              "2,Option 2,Solar control triple glazed,false,3,700.5,96.6,82.25\n"
              "3,Option 3,Timber curtain wall with louvres,true,,615.5,83.6,49.75\n");
    EXPECT_NE(cli({"--dataset", file, "pareto", "--orientation", "South", "--format", "json"})
                  .out.find("    {\"option\": 3, \"entry\": \"Option 3\", \"name\": \"Timber curtain wall with "
                            "louvres\", \"on_front\": true, \"dominated_by\": null, \"cost\": 615.5, "
                            "\"annual_total\": 83.6, \"embodied_carbon\": 49.75}\n"),
              std::string::npos);
}

TEST(DatasetCli, UnderscoreKeysNameBuiltInCriteriaToo)
{
    // The two spellings are compared with each other, so the test does not depend on the figures.
    EXPECT_EQ(cli({"pareto", "--objectives", "cost,annual_total"}).out,
              cli({"pareto", "--objectives", "cost,annual-total"}).out);
}

TEST(DatasetCli, BadFileExitsTwoWithItsProblems)
{
    const std::string path = saved("bad.csv", "option,nme\n");
    const ProcessResult r = cli({"--dataset", path, "options"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // Only the first line of stderr is compared, so further problems may follow it. It starts with
    // the file's path and 1:1, without the program's name that the usage errors carry.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              path
                  + ":1:1: the header lacks orientation (a header naming option, name and orientation; the other "
                    "columns may be left out)");
}

}  // namespace
