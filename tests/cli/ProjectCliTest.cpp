// vitrana-cli --project: a project's question gives the same lists as the
// flags that say the same, flags given as well win, and a project that
// cannot be used is refused with its cause.
#include "OwnFolder.h"
#include "RunProcess.h"
#include "core/project/Sha256.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

using vitrana::sha256Hex;

ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// The process id does not change during a run, so repeated calls give the same folder, and
// creating one that is already there is no error. Tests in one process therefore share it and need
// file names that do not clash.
std::filesystem::path folder() { return ownFolder("project-cli-"); }

// Saving under a name already used replaces that file's content, which is how a dataset is changed
// below after its project was saved.
std::string saved(const std::string& name, const std::string& text) { return savedInto(folder(), name, text); }

// Read as binary so that the SHA-256 taken of the result is that of the file's exact bytes. A file
// that cannot be opened gives an empty string, not an error.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wraps the members of a JSON object, given without their braces, in the format header. The fields
// must not be empty, since a comma already stands before them: "orientation": "West" becomes
// {"format": "vitrana-project", "version": "1.0", "orientation": "West"}.
std::string project(const std::string& fields)
{
    return R"({"format": "vitrana-project", "version": "1.0", )" + fields + "}";
}

// The name also becomes the project's file name, so it must be one the file system takes and must
// differ from the other cases' names.
struct Equivalent {
    const char* name;
    std::string fields;
    // The same question as flags, before and after the command.
    std::vector<std::string> leading;
    std::vector<std::string> flags;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints. A failing case is then shown by its name.
void PrintTo(const Equivalent& row, std::ostream* out) { *out << row.name; }

class ProjectEquivalence : public testing::TestWithParam<Equivalent> {};

// Runs the flags first and takes their answer as the expected one, so no output is spelled out
// here: a change of format that affects both ways alike leaves the test passing.
TEST_P(ProjectEquivalence, GivesTheListsOfTheSameFlags)
{
    const Equivalent& row = GetParam();
    const std::string path = saved(std::string(row.name) + ".vitrana", project(row.fields));
    for (const char* command : {"options", "explain", "pareto"}) {
        // Copied afresh for each command, because the leading flags have to come before the
        // command's name and the others after it.
        std::vector<std::string> byFlags = row.leading;
        byFlags.push_back(command);
        byFlags.insert(byFlags.end(), row.flags.begin(), row.flags.end());
        byFlags.insert(byFlags.end(), {"--format", "json"});
        const ProcessResult expected = cli(byFlags);
        // Stops the case here when the flags themselves fail; otherwise two refusals with nothing
        // on stdout would compare as equal.
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        const ProcessResult actual = cli({command, "--project", path, "--format", "json"});
        // For the case with a dataset this also holds the project to a matching SHA-256, since a
        // differing one is reported on stderr.
        EXPECT_EQ(actual.err, "");
        EXPECT_EQ(actual.out, expected.out) << command;
    }
}

// A std::string, not the bare macro, so that + can join a file name to it: two string literals
// cannot be added.
const std::string Examples = VITRANA_EXAMPLES_DIR;

// What has no counterpart among the flags must change nothing: the unticked cost and the shortlist
// in the second case. The glazing type is found despite the blanks around its name. The dataset
// case states North in the project and no orientation in the flags, so it passes only while
// leaving the flag out gives North's lists.
INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectEquivalence,
    testing::Values(
        // Threshold texts are read as the window reads them: "100 W" is 100,
        // "3,5" is 3.
        Equivalent{"typical",
                   R"("orientation": "South West", "criteria": {"peak_cooling": {"ticked": true, "threshold": "100 W"},
                      "daylight_factor": {"ticked": true, "threshold": "3,5"}, "shading": {"ticked": true}})",
                   {},
                   {"--orientation", "South West", "--peak-cooling", "100", "--daylight", "3", "--without-shading"}},
        Equivalent{"unticked-left-out",
                   R"("orientation": "East", "criteria": {"cost": {"ticked": false, "threshold": "1"},
                      "glazing_type": {"ticked": true, "type": "  Triple Glazed "}}, "shortlist": [{"option": 2}])",
                   {},
                   {"--orientation", "E", "--glazing-type", "4"}},
        Equivalent{"dataset-file",
                   R"("dataset": {"path": ")" + Examples + R"(/small-semicolon.csv", "sha256": ")"
                       + sha256Hex(contentsOf(Examples + "/small-semicolon.csv"))
                       + R"("}, "orientation": "North", "criteria": {"cost": {"ticked": true, "threshold": "300"}})",
                   {"--dataset", Examples + "/small-semicolon.csv"},
                   {"--cost", "300"}}));

TEST(ProjectCli, ADatasetPathIsReadFromTheProjectsFolder)
{
    // The copy stands beside the project, which names it by its bare file name. Overwriting is
    // allowed because copy_file otherwise fails when a folder left by an earlier process with the
    // same id already holds the file.
    std::filesystem::copy_file(Examples + "/small-semicolon.csv", folder() / "options.csv",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string path =
        saved("relative.vitrana", project(R"("dataset": {"path": "options.csv", "sha256": ")"
                                          + sha256Hex(contentsOf(Examples + "/small-semicolon.csv")) + R"("})"));
    const ProcessResult byProject = cli({"options", "--project", path});
    const ProcessResult byFlag = cli({"--dataset", Examples + "/small-semicolon.csv", "options"});
    EXPECT_EQ(byProject.err, "");
    EXPECT_EQ(byProject.out, byFlag.out);
}

// A dataset file changed since the project was saved: each command says so
// in one line on stderr, naming the file and both SHA-256s, and answers
// from the file as it is, as the flag --dataset would.
TEST(ProjectCli, AChangedDatasetIsSaidAndUsedAsItIs)
{
    const std::string dataset = (folder() / "changing.csv").string();
    const std::string original = contentsOf(Examples + "/small-semicolon.csv");
    saved("changing.csv", original);
    // Carries weights and a building as well, so that this one project can answer each of the
    // commands run below, rank, what-if and building included.
    const std::string path =
        saved("changing.vitrana", project(R"("dataset": {"path": ")" + dataset + R"(", "sha256": ")"
                                          + sha256Hex(original) + R"("}, "weights": {"cost": 1},
        "building": {"elevations": [{"name": "Front", "orientation": "North", "facade_area": 100,
                                     "floor_area": 200}], "by": "cost"})"));
    // With the file still unchanged nothing is said, so the notice expected later comes from the
    // change alone.
    EXPECT_EQ(cli({"options", "--project", path}).err, "");
    std::string changed = original;
    // The search resumes at the place just replaced, not after it, because neighbouring fields
    // share a semicolon: in ";415,5;415,5;" the second match begins on the last character of the
    // first. It still ends, since the new text does not contain the old.
    for (std::size_t at = changed.find(";415,5;"); at != std::string::npos; at = changed.find(";415,5;", at))
        changed.replace(at, 7, ";999,5;");
    // Same path, new bytes: the project keeps the SHA-256 of the original.
    saved("changing.csv", changed);
    const std::string notice = "vitrana-cli: the project's dataset " + dataset
                               + " has changed since the project was saved (SHA-256 " + sha256Hex(original) + " then, "
                               + sha256Hex(changed) + " now); going on with the file as it is\n";
    const std::vector<std::vector<std::string>> commands = {{"options"}, {"explain"},  {"pareto"},
                                                            {"rank"},    {"building"}, {"what-if", "--option", "1"}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> args = command;
        args.insert(args.end(), {"--project", path});
        const ProcessResult told = cli(args);
        EXPECT_EQ(told.exitCode, 0);
        EXPECT_EQ(told.err, notice);
        // The second run keeps --project and names the same file by --dataset, put before the
        // command. The flag takes the place of the project's dataset and its SHA-256, so no notice
        // is due, while the answer must stay the same.
        args.insert(args.begin(), {"--dataset", dataset});
        const ProcessResult byFlag = cli(args);
        EXPECT_EQ(byFlag.err, "");
        EXPECT_EQ(told.out, byFlag.out);
    }
    // Equal outputs alone would not show which content was read. The value written as 999,5 in the
    // file appears as 999.5 in the listing, which proves that the changed file was used.
    const std::string listed = cli({"options", "--project", path, "--format", "csv"}).out;
    EXPECT_NE(listed.find("999.5"), std::string::npos) << listed;
}

TEST(ProjectCli, FlagsGivenAsWellWin)
{
    const std::string path =
        saved("override.vitrana",
              project(R"("orientation": "South", "criteria": {"peak_cooling": {"ticked": true, "threshold": "100"},
                   "cost": {"ticked": true, "threshold": "500"}})"));
    // Orientation and cost are given anew while peak cooling is left to the project, so flags must
    // win one by one and not displace the project's criteria as a whole.
    const ProcessResult overridden = cli({"options", "--project", path, "--orientation", "W", "--cost", "300"});
    const ProcessResult byFlags = cli({"options", "--orientation", "West", "--peak-cooling", "100", "--cost", "300"});
    ASSERT_EQ(byFlags.exitCode, 0);
    EXPECT_EQ(overridden.out, byFlags.out);
    // Shows that the flags matter: if the project alone gave the same list, the comparison above
    // would prove nothing.
    EXPECT_NE(overridden.out, cli({"options", "--project", path}).out);
}

// The text is the whole file, not passed through project(), so that it can be broken or of another
// version. The error is what follows the file's path on stderr, without the line's end.
struct Refused {
    const char* name;
    std::string text;
    std::string error;
};

void PrintTo(const Refused& row, std::ostream* out) { *out << row.name; }

class RefusedProject : public testing::TestWithParam<Refused> {};

TEST_P(RefusedProject, SaysWhyAndPrintsNothing)
{
    const std::string path = saved(std::string(GetParam().name) + ".vitrana", GetParam().text);
    const ProcessResult r = cli({"options", "--project", path});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, path + GetParam().error + "\n");
}

// Columns count from 1. In the first text the version's value opens at column 42, so the message
// points at the value and not its key. The second text is 35 characters long, and column 36 is
// where its input ends.
INSTANTIATE_TEST_SUITE_P(
    Projects, RefusedProject,
    testing::Values(Refused{"newer", R"({"format": "vitrana-project", "version": "3.1"})",
                            ": line 1, column 42: the project was saved by a newer Vitrana (format version 3.1); this "
                            "version opens projects of format version 1.x"},
                    Refused{"truncated", R"({"format": "vitrana-project", "vers)",
                            ": line 1, column 36: not valid JSON: syntax error while parsing object key - invalid "
                            "string: missing closing quote; last read: '\"vers'; expected string literal"}));

TEST(ProjectCli, AMissingProjectOrDatasetIsNamed)
{
    const std::string missing = (folder() / "absent.vitrana").string();
    const ProcessResult noProject = cli({"options", "--project", missing});
    EXPECT_EQ(noProject.exitCode, 2);
    EXPECT_EQ(noProject.err, missing + ": cannot be read: No such file or directory\n");

    // The SHA-256 has the right length of 64 hexadecimal digits, so the missing file is what there
    // is to complain of.
    const std::string path = saved("lost-dataset.vitrana", project(R"("dataset": {"path": "gone.csv", "sha256": ")"
                                                                   + std::string(64, 'f') + R"("})"));
    const ProcessResult noDataset = cli({"options", "--project", path});
    EXPECT_EQ(noDataset.exitCode, 2);
    // The project says just "gone.csv"; the message must give the full path in the project's
    // folder, where the file was looked for.
    EXPECT_NE(noDataset.err.find((folder() / "gone.csv").string()), std::string::npos) << noDataset.err;

    const std::string nowhere = saved("nowhere.vitrana", project(R"("orientation": "Up")"));
    const ProcessResult badOrientation = cli({"options", "--project", nowhere});
    EXPECT_EQ(badOrientation.exitCode, 2);
    // rfind with position 0 tries the start of the text alone, so this checks how the message
    // begins and leaves its ending free.
    EXPECT_EQ(badOrientation.err.rfind("vitrana-cli: the project's orientation \"Up\" is not an orientation", 0), 0u)
        << badOrientation.err;
}

// The weights and the building of a project stand in for --weights and
// --elevation, --by and --energy; flags given win.
TEST(ProjectCli, RankAndBuildingTakeTheProjectsWeightsAndBuilding)
{
    const std::string path = saved(
        "whole.vitrana", project(R"("orientation": "West", "criteria": {"cost": {"ticked": true, "threshold": "500"}},
                   "weights": {"cost": 2, "annual_total": 1},
                   "building": {"elevations": [{"name": "Front", "orientation": "North", "facade_area": 100,
                                                "floor_area": 200},
                                               {"name": "Garden", "orientation": "South", "facade_area": 50,
                                                "floor_area": 100}],
                                "by": "annual_total",
                                "energy": {"heat_price": 0.07, "heat_efficiency": 0.9, "cool_price": 0.25,
                                           "cool_cop": 3}})"));
    // Each pair holds the project's arguments, then the flags that ask the same. The building's
    // flags leave out the orientation, as each elevation has its own, but keep the cost limit of
    // 500. In the last pair --by cost overrides the project's annual_total, and the flags name no
    // --by, so the pair matches only while cost is the default.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> equivalents = {
        {{"rank", "--project", path, "--format", "json"},
         {"rank", "--orientation", "W", "--cost", "500", "--weights", "cost=2,annual-total=1", "--format", "json"}},
        {{"what-if", "--project", path, "--option", "3", "--format", "json"},
         {"what-if", "--orientation", "W", "--cost", "500", "--weights", "cost=2,annual-total=1", "--option", "3",
          "--format", "json"}},
        {{"building", "--project", path, "--format", "json"},
         {"building", "--cost", "500", "--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--by",
          "annual-total", "--energy", "0.07:0.9:0.25:3", "--format", "json"}},
        {{"building", "--project", path, "--by", "cost"},
         {"building", "--cost", "500", "--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--energy",
          "0.07:0.9:0.25:3"}},
    };
    for (const auto& [byProject, byFlags] : equivalents) {
        const ProcessResult expected = cli(byFlags);
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        const ProcessResult actual = cli(byProject);
        EXPECT_EQ(actual.err, "");
        EXPECT_EQ(actual.out, expected.out) << byProject.front();
    }

    // A project with an orientation alone is valid, yet rank and building each lack what they need
    // from it. The refusal names the flag that would supply it.
    const std::string bare = saved("bare.vitrana", project(R"("orientation": "West")"));
    const ProcessResult noWeights = cli({"rank", "--project", bare});
    EXPECT_EQ(noWeights.exitCode, 2);
    EXPECT_EQ(noWeights.err, "vitrana-cli: the project weighs no criterion; give --weights KEY=W[,KEY=W...]\n");
    const ProcessResult noBuilding = cli({"building", "--project", bare});
    EXPECT_EQ(noBuilding.exitCode, 2);
    EXPECT_EQ(noBuilding.err, "vitrana-cli: the project describes no building; give its elevations with --elevation "
                              "NAME:ORIENTATION:FACADE_M2:FLOOR_M2\n");
}

}  // namespace
