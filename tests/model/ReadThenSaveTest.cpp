// What a project file held is in the file saved after it was read, edited
// and, in some cases, asked of another dataset: shortlisted options, a
// glazing type and weights the dataset in use lacks, fields of a newer
// version, and the question's texts as typed, control characters and all.
#include "ThreeOptions.h"
#include "core/project/ProjectFile.h"
#include "model/ProjectModel.h"

#include <gtest/gtest.h>

using namespace vitrana;

namespace {

const QString Sha256 = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

enum class InUse { BuiltIn, ThreeOptions };

struct ReadThenSave {
    const char* name;
    const char* fields;  // after the format and version
    const char* version;
    InUse dataset;
    // What else the saved file may say, besides the edit: the dataset it
    // names is the one in use.
    bool namesTheDatasetInUse;
};

void PrintTo(const ReadThenSave& c, std::ostream* os) { *os << c.name; }

class ReadEditAndSave : public testing::TestWithParam<ReadThenSave> {};

TEST_P(ReadEditAndSave, KeepsEverythingTheFileHeld)
{
    const ReadThenSave& c = GetParam();
    const std::string text =
        std::string(R"({"format": "vitrana-project", "version": ")") + c.version + "\", " + c.fields + "}";
    const ProjectReading read = readProjectText(text, "site.vitrana");
    ASSERT_TRUE(read.project) << read.error;
    const QString path = QStringLiteral("/projects/site.vitrana");

    ProjectModel model;
    if (c.dataset == InUse::ThreeOptions)
        model.useDataset(test::threeOptions(), {QStringLiteral("/data/three.csv"), Sha256});
    model.startProject(*read.project, path);
    // The user edits the notes and ticks shading in the main window.
    model.edit(QStringLiteral("Notes"), [](Project& p) { p.notes += " (seen)"; });
    FilterInputs question = model.question();
    question.shadingTicked = !question.shadingTicked;
    model.setQuestion(question);
    // and the dataset is switched, then switched back where it was a file
    if (c.dataset == InUse::ThreeOptions) {
        model.useDataset(FacadeDataset::loaded(), {});
        model.useDataset(test::threeOptions(), {QStringLiteral("/data/three.csv"), Sha256});
    }

    const std::string saved = projectText(model.projectToSave(path));
    const ProjectReading again = readProjectText(saved, "site.vitrana");
    ASSERT_TRUE(again.project) << again.error;
    Project expected = *read.project;
    expected.notes += " (seen)";
    expected.shadingTicked = !expected.shadingTicked;
    if (expected.name.empty())
        expected.name = "site";
    if (c.namesTheDatasetInUse)
        expected.dataset = model.projectToSave(path).dataset;
    EXPECT_EQ(*again.project, expected) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadEditAndSave,
    testing::Values(
        // Opened with "Continue" when its dataset is missing: the built-in
        // dataset in use lacks options 45 and 60.
        ReadThenSave{
            "DatasetMissingAndContinued",
            R"("dataset": {"path": "../gone/site.csv", "sha256": "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
                        "shortlist": [{"option": 8, "verdict": "keep", "note": "client's pick"},
                                      {"option": 45, "verdict": "reject", "note": "too dark"},
                                      {"option": 60, "verdict": "maybe", "note": ""}])",
            "1.0", InUse::BuiltIn, true},
        ReadThenSave{"DatasetSwitchedToOneWithFewerOptions",
                     R"("shortlist": [{"option": 12, "verdict": "keep", "note": ""},
                                      {"option": 30, "verdict": "reject", "note": "glare"}])",
                     "1.0", InUse::ThreeOptions, true},
        ReadThenSave{"ShortlistBeyondTheDataset",
                     R"("name": "Riverside", "shortlist": [{"option": 38, "verdict": "keep", "note": "new system"},
                                      {"option": 99, "verdict": "maybe", "note": "quote due"}])",
                     "1.0", InUse::BuiltIn, false},
        ReadThenSave{"GlazingTypeTheDatasetDoesNotList",
                     R"("criteria": {"glazing_type": {"ticked": true, "type": "Quadruple glazed"}})", "1.0",
                     InUse::BuiltIn, false},
        ReadThenSave{"WeightsOfCriteriaTheProgramDoesNotKnow", R"("weights": {"cost": 2, "embodied_unicorns": 3})",
                     "1.0", InUse::BuiltIn, false},
        // The three-option dataset has no criterion of its own.
        ReadThenSave{"WeightsOfADatasetsOwnCriteriaOnAnotherDataset",
                     R"("weights": {"cost": 2, "embodied_carbon": 3, "u_value": 0})", "1.1", InUse::ThreeOptions, true},
        ReadThenSave{"BuildingAndEnergyAsRead",
                     R"("building": {"elevations": [{"name": "East", "orientation": "East", "facade_area": 200,
                                      "floor_area": 900, "cladding": "zinc"}], "by": "cost",
                                      "energy": {"heat_price": 0.07, "heat_efficiency": 0.9, "cool_price": 0.2,
                                                 "cool_cop": 3}}, "weights": {"annual_total": 1})",
                     "1.0", InUse::BuiltIn, false},
        // What was typed or pasted into the main window's boxes, tabs and
        // line breaks with it, as saving wrote it.
        ReadThenSave{"QuestionAsTypedWithControlCharacters",
                     R"("orientation": "South\tWest", "criteria": {"cost": {"ticked": true,
                                      "threshold": "\t1\n2\r3\u0001"}, "glazing_type": {"type": "A\u0001"}},
                                      "building": {"elevations": [{"name": "East\twing", "orientation": "East",
                                      "facade_area": 200, "floor_area": 900}]})",
                     "1.0", InUse::BuiltIn, false},
        ReadThenSave{"NewerMinorVersionWithFieldsOfItsOwn",
                     R"("colour": "teal", "shortlist": [{"option": 3, "verdict": "keep", "note": "",
                                      "supplier": "Acme"}], "notes": "from 1.7")",
                     "1.7", InUse::BuiltIn, false}),
    [](const testing::TestParamInfo<ReadThenSave>& info) { return std::string(info.param.name); });

// A 100 kB paste into a threshold box (they take text of any length) is
// saved and read back whole.
TEST(ReadThenSave, AThresholdOfAnyLengthReadsBack)
{
    Project project;
    project.thresholds[2] = {true, std::string(100 * 1024, '7')};
    const ProjectReading read = readProjectText(projectText(project), "p");
    ASSERT_TRUE(read.project) << read.error;
    EXPECT_EQ(*read.project, project);
}

// The file's own text for a field the program does not know comes back.
TEST(ReadThenSave, AWeightOfACriterionTheProgramDoesNotKnowIsWrittenBack)
{
    const ProjectReading read = readProjectText(
        R"({"format": "vitrana-project", "version": "1.0", "weights": {"cost": 2, "embodied_unicorns": 3}})", "p");
    ASSERT_TRUE(read.project);
    ProjectModel model;
    model.startProject(*read.project, QString());
    model.edit(QStringLiteral("Weight"), [](Project& p) { p.weights = {{CriterionId::Cost, 5}}; });
    EXPECT_NE(projectText(model.projectToSave(QStringLiteral("/p.vitrana"))).find("\"embodied_unicorns\": 3"),
              std::string::npos);
}

}  // namespace
