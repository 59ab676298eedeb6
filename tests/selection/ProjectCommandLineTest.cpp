/*
 * Checks how a project becomes a vitrana-cli command. projectFilterArguments turns the orientation
 * and the ticked criteria into flags, reading each threshold text as a number. projectCommandLine
 * puts the dataset and the command before those flags and extra arguments after them, quoting
 * where the shell needs it. The last test sends words quoted by shellQuoted through a real shell.
 */
#include "core/project/ProjectCommandLine.h"

#include "RunProcess.h"
#include "core/dataset/FacadeDataset.h"

#include <gtest/gtest.h>

#include <functional>

namespace vitrana {
namespace {

// The edit is applied to a default Project, so a case states only what differs from the defaults;
// the name ends up in the test's name.
struct ArgumentCase {
    const char* name;
    std::function<void(Project&)> edit;
    std::vector<std::string> expected;
};

// Sets the tick together with the text, because the text of an unticked threshold gives no flag.
void tick(Project& project, CriterionId id, std::string text)
{
    project.thresholds[thresholdPosition(id)] = {true, std::move(text)};
}

class ProjectArguments : public testing::TestWithParam<ArgumentCase> {};

// The flags say what the window reads: the number it takes from a text,
// not the text.
TEST_P(ProjectArguments, GiveTheWindowsReading)
{
    Project project;
    GetParam().edit(project);
    EXPECT_EQ(projectFilterArguments(project, FacadeDataset::loaded()), GetParam().expected);
}

// Flags are compared in order as well as by value, and the orientation leads wherever there is a
// known one.
const std::vector<ArgumentCase> ArgumentCases = {
    {"defaults", [](Project&) {}, {"--orientation", "North"}},
    {"plain_thresholds",
     [](Project& p) {
         p.orientation = "South West";
         tick(p, CriterionId::PeakCooling, "100");
         tick(p, CriterionId::DaylightFactor, "4.5");
     },
     {"--orientation", "South West", "--peak-cooling", "100", "--daylight", "4.5"}},
    {"lenient_texts",
     [](Project& p) {
         // A blank inside the number is skipped, giving 85.5.
         tick(p, CriterionId::PeakHeating, "8 5.5");
         // Reading stops at the first character that cannot belong to the number, giving 96.
         tick(p, CriterionId::PeakCooling, "96abc");
         // A text with no number reads as 0 and still gives its flag.
         tick(p, CriterionId::PeakSolar, "abc");
         // The &H prefix marks hexadecimal, so 10 reads as 16.
         tick(p, CriterionId::DaylightFactor, "&H10");
         tick(p, CriterionId::Cost, " +.5e3 ");
     },
     {"--orientation", "North", "--peak-heating", "85.5", "--peak-cooling", "96", "--peak-solar", "0", "--daylight",
      "16", "--cost", "500"}},
    {"beyond_a_double",
     [](Project& p) {
         // Figures too large for a double become the largest finite one with their sign, while one
         // too small becomes 0.
         tick(p, CriterionId::PeakHeating, "1e400");
         tick(p, CriterionId::DaylightFactor, "-1e400");
         tick(p, CriterionId::Cost, "1e-400");
     },
     {"--orientation", "North", "--peak-heating", "1.7976931348623157e+308", "--daylight", "-1.7976931348623157e+308",
      "--cost", "0"}},
    {"unticked_texts_unread",
     [](Project& p) {
         p.thresholds[thresholdPosition(CriterionId::Cost)].text = "not a number";
         p.glazingType = "Triple Glazed";
     },
     {"--orientation", "North"}},
    {"glazing_type_and_shading",
     [](Project& p) {
         p.glazingTypeTicked = true;
         p.glazingType = "  Triple Glazed ";
         p.shadingTicked = true;
     },
     {"--orientation", "North", "--glazing-type", "Triple Glazed", "--without-shading"}},
    {"unknown_orientation_left_out",
     [](Project& p) {
         // The orientation has to match in case too; no flag is given, not even the default North.
         p.orientation = "south west";
         tick(p, CriterionId::Cost, "500");
     },
     {"--cost", "500"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProjectArguments, testing::ValuesIn(ArgumentCases),
                         [](const testing::TestParamInfo<ArgumentCase>& info) { return info.param.name; });

TEST(ProjectCommandLine, NamesTheDatasetBeforeTheCommandAndQuotesForTheShell)
{
    Project project;
    project.orientation = "South West";
    tick(project, CriterionId::PeakCooling, "100");
    // A single quote cannot stand inside single quotes, so the quoting closes, adds an escaped
    // quote and opens again. Words without special characters stay bare.
    EXPECT_EQ(
        projectCommandLine("explain", project, FacadeDataset::loaded(), "/data/my façades's.csv", {"--within", "10"}),
        "vitrana-cli --dataset '/data/my façades'\\''s.csv' explain --orientation 'South West' "
        "--peak-cooling 100 --within 10");
    // An empty dataset path leaves out --dataset altogether.
    EXPECT_EQ(projectCommandLine("options", project, FacadeDataset::loaded(), ""),
              "vitrana-cli options --orientation 'South West' --peak-cooling 100");
}

// Each quoted word reaches a program whole, as the shell hands it on.
TEST(ProjectCommandLine, QuotedWordsSurviveTheShell)
{
    // The empty word has to be quoted as well, or the shell would drop it and the count would
    // differ.
    const std::vector<std::string> words = {"plain",  "two words", "it's", "$HOME", "`id`", "a\nb", "",
                                            "--flag", "\\",        "*",    "日本",  "'\"'", "~",    "a;b|c&d"};
    // The shell's printf repeats its format for each argument. A NUL ends each word because no
    // argument can contain one, whereas a line break occurs inside a word here.
    std::string script = "printf '%s\\0'";
    for (const std::string& word : words)
        script += ' ' + shellQuoted(word);
    const ProcessResult run = runProcess("/bin/sh", {"-c", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> received;
    for (std::size_t from = 0, end; (end = run.out.find('\0', from)) != std::string::npos; from = end + 1)
        received.push_back(run.out.substr(from, end - from));
    EXPECT_EQ(received, words);
}

}  // namespace
}  // namespace vitrana
