/*
 * Checks the project file in both directions: projectText writes a Project, and readProjectText
 * gives back either a project or an error with its line and column. Saving what was read has to
 * give the same bytes, also when the text holds fields the program does not know. Damaged texts,
 * deep nesting and paths that are no regular file or too large have to be refused with an exact
 * message. The last tests cover the path of the dataset and the glazing type, which the project
 * keeps by name and the window by index.
 */
#include "core/project/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace vitrana {
namespace {

// A project with every field set away from its default.
Project fullProject()
{
    // A field left at its default would compare equal even if it were never saved, so a new field
    // of Project needs a value here as well.
    Project p;
    p.name = "Riverside offices — east wing";
    // The reader accepts only 64 hexadecimal digits as a SHA-256, and 64 letters a have that form.
    p.dataset = {false, "../data/my options.csv", std::string(64, 'a')};
    p.orientation = "South West";
    // Threshold texts are kept as typed, so a unit and a decimal comma have to come back
    // unchanged.
    p.thresholds[1] = {true, "95.5 W"};
    p.thresholds[3] = {true, "3,5"};
    p.glazingTypeTicked = true;
    // The trailing blank is part of the text and has to survive the save.
    p.glazingType = "Triple Glazed ";
    p.shadingTicked = true;
    p.shortlist.add({12, Verdict::Keep, "Client likes it.\nCheck the frame depth."});
    p.shortlist.add({3, Verdict::Reject, ""});
    // The quotes and the letter outside ASCII, like the line breaks in the other notes, have to
    // pass through JSON's escapes and come back the same.
    p.shortlist.add({30, Verdict::Maybe, "Ω \"quoted\""});
    p.notes = "Meeting 3:\n\tcost matters most.";
    // 0.1 has no exact binary form, so the saved text has to carry enough digits to read back to
    // the same double.
    p.weights = {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 0.1}};
    p.building = BuildingInputs{{{"North", 1, 120.5, 800}, {"South", 5, 130, 810}},
                                CriterionId::AnnualTotal,
                                EnergyPrices{0.07, 0.9, 0.25, 3.2}};
    return p;
}

TEST(ProjectFile, SavingWhatWasReadGivesTheSameBytes)
{
    const Project project = fullProject();
    const std::string saved = projectText(project);
    const ProjectReading read = readProjectText(saved, "p.vitrana");
    ASSERT_TRUE(read.project) << read.error;
    // Finds whatever is lost or changed on the way out or back in; the line below then finds a
    // save that differs from the first.
    EXPECT_EQ(*read.project, project);
    EXPECT_EQ(projectText(*read.project), saved);
}

// Each figure in the shortest text that reads back to it: whole ones
// without a fraction, as they were typed.
TEST(ProjectFile, FiguresAreWrittenInTheirShortestText)
{
    Project project = fullProject();
    // A whole number, a fraction and a figure small enough to be written with an exponent.
    project.weights = {{CriterionId::Cost, 3}, {CriterionId::AnnualTotal, 0.9}, {CriterionId::PeakCooling, 1e-7}};
    // The value is a double either way; the test is that it is written as 130 and not as 130.0.
    project.building->elevations[1].facadeArea = 130.0;
    project.building->energy->coolCop = 3.0;
    const std::string text = projectText(project);
    // Where a comma follows the figure it ends the match, so 3.0 or 3.5 could not pass for 3.
    for (const char* field : {R"("cost": 3,)", R"("annual_total": 0.9)", R"("peak_cooling": 1e-07)",
                              R"("facade_area": 130,)", R"("cool_cop": 3)", R"("floor_area": 800)"})
        EXPECT_NE(text.find(field), std::string::npos) << field << " in\n" << text;
    // Looks through the whole text for a needless fraction, beyond the fields listed above.
    EXPECT_EQ(text.find(".0,"), std::string::npos) << text;
    const ProjectReading read = readProjectText(text, "p.vitrana");
    ASSERT_TRUE(read.project) << read.error;
    // Short texts must not cost precision: each figure has to read back to exactly the same value.
    EXPECT_EQ(*read.project, project);
}

TEST(ProjectFile, ALeanFileOpensWithTheWindowsDefaults)
{
    // Format and version are the only fields a project needs; the rest may be left out.
    const ProjectReading read = readProjectText(R"({"format": "vitrana-project", "version": "1.0"})", "p");
    ASSERT_TRUE(read.project) << read.error;
    EXPECT_EQ(*read.project, Project());
    // An unticked threshold still holds its default text, so the text alone does not show that a
    // criterion is in use.
    EXPECT_EQ(read.project->thresholds[3].text, "4");
    EXPECT_FALSE(read.project->thresholds[3].ticked);
    EXPECT_TRUE(read.project->dataset.builtIn);
}

TEST(ProjectFile, FieldsOfANewerMinorVersionSurviveASave)
{
    // Unknown fields stand at several depths: at the top, inside a known criterion, as a criterion
    // of their own, in a shortlist entry and among the weights. A higher minor version is opened,
    // while a higher major one is refused, as the damaged files below show.
    const std::string text = R"({"format": "vitrana-project", "version": "1.7", "colour": "teal",
        "criteria": {"cost": {"ticked": true, "threshold": "400", "unit": "GBP"}, "u_value": {"ticked": true}},
        "shortlist": [{"option": 4}, {"option": 9, "verdict": "keep", "photos": ["a.jpg"]}],
        "weights": {"cost": 1, "embodied_carbon": 3}})";
    const ProjectReading first = readProjectText(text, "p");
    ASSERT_TRUE(first.project) << first.error;
    EXPECT_EQ(first.project->thresholds[4], (ThresholdInput{true, "400"}));
    // The unknown weight is not among the weights in use; it is only carried along for the next
    // save.
    EXPECT_EQ(first.project->weights, (CriterionWeights{{CriterionId::Cost, 1}}));
    const std::string saved = projectText(*first.project);
    for (const char* kept :
         {R"("colour": "teal")", R"("unit": "GBP")", R"("u_value")", R"("photos")", R"("embodied_carbon": 3)"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " lost in\n" << saved;
    const ProjectReading second = readProjectText(saved, "p");
    ASSERT_TRUE(second.project) << second.error;
    // Unknown fields have to settle after one save, neither lost nor doubled by the next.
    EXPECT_EQ(projectText(*second.project), saved);
}

// The error is the whole message, so a change of wording or of a column shows up here.
struct Damaged {
    const char* text;
    const char* error;
};

class DamagedProject : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedProject, IsRefusedWithWhereAndWhat)
{
    // The name given here is only the label that each message starts with.
    const ProjectReading read = readProjectText(GetParam().text, "site.vitrana");
    EXPECT_FALSE(read.project);
    EXPECT_EQ(read.error, GetParam().error);
}

// The checks run from the outside in: JSON syntax, a top-level object, the format, the version,
// then the single fields. A syntax error is placed where the parser stopped, so the cut-off name
// ends at column 33 and is reported at 34. Other errors are placed at the value: the second entry
// for option 3 is at column 78. The two weights of 1e308 are each finite, but their sum exceeds
// the largest double, about 1.8e308, so the error points at the whole object.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProject,
    testing::Values(
        Damaged{"", "site.vitrana: line 1, column 1: not valid JSON: syntax error while parsing value - unexpected "
                    "end of input; expected '[', '{', or a literal"},
        Damaged{"{\"format\": \"vitrana-project\",\n \"version\": \"1.0\", \"name\": \"Trunc",
                "site.vitrana: line 2, column 34: not valid JSON: syntax error while parsing value - invalid string: "
                "missing closing quote; last read: '\"Trunc'"},
        Damaged{"name,cost\nA,1\n", "site.vitrana: line 1, column 2: not valid JSON: syntax error while parsing "
                                    "value - invalid literal; last read: 'na'"},
        Damaged{"{\"format\": \"vitrana-project\", \"version\": \"1.0\",\n \"weights\": {\"cost\": 1e400}}",
                "site.vitrana: line 2, column 26: not valid JSON: number overflow parsing '1e400'"},
        Damaged{"[1, 2]", "site.vitrana: line 1, column 1: not a Vitrana project (the file holds no JSON object)"},
        Damaged{R"({"format": "vitrana-theme", "version": "1.0"})",
                "site.vitrana: line 1, column 12: not a Vitrana project (the format is \"vitrana-theme\", not "
                "\"vitrana-project\")"},
        Damaged{R"({"records": []})",
                "site.vitrana: line 1, column 1: not a Vitrana project (no \"format\": \"vitrana-project\")"},
        Damaged{"{\"format\": \"vitrana-project\",\n  \"version\": \"2.0\"}",
                "site.vitrana: line 2, column 14: the project was saved by a newer Vitrana (format version 2.0); "
                "this version opens projects of format version 1.x"},
        Damaged{R"({"format": "vitrana-project", "version": "one"})",
                "site.vitrana: line 1, column 42: the version \"one\" is not one this program knows (expected 1.1)"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "criteria": {"cost": {"threshold": 400}}})",
                "site.vitrana: line 1, column 84: \"criteria.cost.threshold\" should be a text"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "name": "North\nwing"})",
                "site.vitrana: line 1, column 57: \"name\" holds a line break or another control character"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "shortlist": [{"option": 3}, {"option": 3}]})",
                "site.vitrana: line 1, column 78: option 3 is on the shortlist twice"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "shortlist": [{"option": 2.5}]})",
                "site.vitrana: line 1, column 74: \"shortlist[0].option\" should be an option number"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "shortlist": [{"option": 2, "verdict": "yes"}]})",
                "site.vitrana: line 1, column 88: the verdict \"yes\" is not \"keep\", \"maybe\" or \"reject\""},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "weights": {"cost": -1}})",
                "site.vitrana: line 1, column 69: the weight of cost should be a number of 0 or more"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "weights": {"cost": 1e308, "annual_total": 1e308}})",
                "site.vitrana: line 1, column 60: the weights add up to more than a number can hold; only their ratios "
                "matter"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "dataset": {"path": "a.csv", "sha256": "12"}})",
                "site.vitrana: line 1, column 88: \"sha256\" should be the 64 hexadecimal digits of the file's "
                "SHA-256"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "building": {"elevations": []}})",
                "site.vitrana: line 1, column 76: a building has a list of 1 to 16 \"elevations\""},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "building": {"elevations": [{"name": "N",)"
                R"( "orientation": "Up", "facade_area": 1, "floor_area": 1}]}})",
                "site.vitrana: line 1, column 106: \"Up\" is not an orientation"},
        Damaged{R"({"format": "vitrana-project", "version": "1.0", "building": {"elevations": [{"name": "N",)"
                R"( "orientation": "North", "facade_area": 0, "floor_area": 1}]}})",
                "site.vitrana: line 1, column 130: \"building.elevations[0].facade_area\" should be an area above "
                "0 m²"}));

// Arrays nested 60,000 deep would exhaust the stack of whatever walks them.
TEST(ProjectFile, NestingPastTheLimitIsRefusedWhereItStarts)
{
    // The text before the brackets is 53 bytes; the root object is level 1,
    // so the 64th "[" opens level 65.
    const std::string head = R"({"format": "vitrana-project", "version": "1.0", "x": )";
    // The column expected below is counted from this length, so a change to the head has to fail
    // here first.
    ASSERT_EQ(head.size(), 53u);
    const ProjectReading deep =
        readProjectText(head + std::string(60000, '[') + std::string(60000, ']') + "}", "site.vitrana");
    EXPECT_FALSE(deep.project);
    // 53 bytes and then the 64th bracket make column 117. The error names the bracket that passes
    // the limit, not the end of the text.
    EXPECT_EQ(deep.error, "site.vitrana: line 1, column 117: not a Vitrana project (arrays and objects nest deeper "
                          "than 64 levels)");
    // 64 levels, and brackets inside a text, are fine.
    const ProjectReading within =
        readProjectText(head + std::string(63, '[') + std::string(63, ']') + R"(, "notes": "[[[[{{{{"})", "p");
    // The root object and 63 arrays make exactly 64 levels, the deepest nesting still accepted.
    EXPECT_TRUE(within.project) << within.error;
}

// What is not a regular file is refused before a byte is read, and so is a
// file larger than a project can be.
TEST(ProjectFile, WhatIsNoRegularFileOrTooLargeIsRefusedUnread)
{
    // An array and not a pointer to a literal, because mkdtemp writes the folder's real name over
    // the X characters.
    char folder[] = "/tmp/vitrana-project-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo.vitrana";
    // Opening a pipe for reading normally waits for a writer, and there is none here. A reader
    // that opened it before looking at its type would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = std::string(folder) + "/large.vitrana";
    // The temporary stream closes at the end of this statement, so the file exists with its byte
    // written before it is resized.
    std::ofstream(large).put(' ');
    // One byte past the limit is the smallest size that has to be refused. Resizing extends the
    // file without writing 16 MiB.
    std::filesystem::resize_file(large, MaxProjectFileBytes + 1);
    // /dev/zero never reaches an end, so only a check of the type, not of the bytes read, can
    // refuse it in time.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder, "it is a folder, not a regular file"},
        {fifo, "it is not a regular file (a device, a pipe or a socket)"},
        {"/dev/zero", "it is not a regular file (a device, a pipe or a socket)"},
        {large, "it is larger than 16 MiB"},
    };
    for (const auto& [path, cause] : cases)
        EXPECT_EQ(readProjectFile(path).error, path + ": cannot be read: " + cause);
    // The loop uses EXPECT, so a wrong message does not stop the test before the folder is
    // removed.
    std::filesystem::remove_all(folder);
}

TEST(ProjectFile, ADatasetPathIsReadFromTheProjectsFolder)
{
    // The project's file name is dropped and the dataset's path is joined to the folder that
    // remains.
    EXPECT_EQ(projectDatasetPath("/home/ann/jobs/site.vitrana", "data/options.csv"), "/home/ann/jobs/data/options.csv");
    // The ".." is resolved in the result, so one folder is taken away: jobs goes and /home/ann
    // stays.
    EXPECT_EQ(projectDatasetPath("/home/ann/jobs/site.vitrana", "../options.csv"), "/home/ann/options.csv");
    // An absolute path is kept as it is, wherever the project lies.
    EXPECT_EQ(projectDatasetPath("/home/ann/jobs/site.vitrana", "/srv/options.csv"), "/srv/options.csv");
    // A project path without a folder leaves the dataset's path relative.
    EXPECT_EQ(projectDatasetPath("site.vitrana", "options.csv"), "options.csv");
}

TEST(ProjectFile, TheGlazingTypeIsFoundWhateverItsBlanks)
{
    // One listed name has a trailing blank and the other has none, while the project's text has
    // blanks on both sides.
    const std::vector<std::string> types = {"Double Glazed ", "Triple Glazed"};
    Project project;
    project.glazingType = " Triple Glazed  ";
    // The index counts from 0, so 1 is the second type.
    EXPECT_EQ(projectInputs(project, types).glazingIndex, 1);
    project.glazingType = "Quadruple";
    // A type that the dataset does not list gives -1, and the project's text is not needed to
    // match any entry.
    EXPECT_EQ(projectInputs(project, types).glazingIndex, -1);

    FilterInputs inputs;
    inputs.glazingIndex = 0;
    setProjectInputs(project, inputs, types);
    // The name is stored exactly as the dataset lists it, trailing blank included.
    EXPECT_EQ(project.glazingType, "Double Glazed ");
    // Reading back gives the same inputs as were set, the untouched defaults among them.
    EXPECT_EQ(projectInputs(project, types), inputs);
}

}  // namespace
}  // namespace vitrana
