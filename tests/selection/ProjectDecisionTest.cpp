// Each elevation's brief and the decision in the project file: read, saved
// and read again unchanged, with what the program does not know kept; files
// without them open as before; damaged ones are refused where they are.
#include "core/project/BriefCriteria.h"
#include "core/project/ProjectFile.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

// North and West have briefs of their own and South has none. The fields "source", "reviewed" and
// the decision's "by" are ones the program does not know. In a raw string the \n of the note stays
// a backslash and an n, which the JSON reader turns into a line break.
const char* const TwoBriefs = R"({"format": "vitrana-project", "version": "1.1",
  "criteria": {"cost": {"ticked": true, "threshold": "400"}},
  "building": {"elevations": [
    {"name": "North", "orientation": "North", "facade_area": 100, "floor_area": 200,
     "brief": {"criteria": {"peak_cooling": {"ticked": true, "threshold": "60 W"},
                            "glazing_type": {"ticked": true, "type": "Triple Glazed"}},
               "bounds": [{"key": "embodied-carbon", "side": "at-most", "value": 120, "source": "client"}],
               "reviewed": "yes"}},
    {"name": "South", "orientation": "South", "facade_area": 50, "floor_area": 300},
    {"name": "West", "orientation": "West", "facade_area": 40, "floor_area": 90,
     "brief": {"criteria": {"shading": {"ticked": true}},
               "bounds": [{"key": "daylight_factor", "side": "at-least", "value": 3.5}]}}],
    "by": "cost"},
  "decision": {"options": [7, 12, 7], "note": "North triple glazed,\nthe rest vented", "by": "Ana"}})";

TEST(ProjectBriefs, AreReadAsWrittenAndSavedBackWithWhatTheProgramDoesNotKnow)
{
    // The second argument is only the name that errors begin with; no file is opened.
    const ProjectReading read = readProjectText(TwoBriefs, "p");
    ASSERT_TRUE(read.project) << read.error;
    const std::vector<Elevation>& elevations = read.project->building->elevations;
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(elevations.size(), 3u);
    ASSERT_TRUE(elevations[0].brief);
    EXPECT_FALSE(elevations[1].brief);  // the project's question
    const ElevationBrief& north = *elevations[0].brief;
    // The text is kept as typed, unit included; it becomes a number only when the criteria are
    // made from the brief.
    EXPECT_EQ(north.thresholds[thresholdPosition(CriterionId::PeakCooling)], (ThresholdInput{true, "60 W"}));
    // A threshold the brief leaves out is unticked, whatever the project's.
    EXPECT_FALSE(north.thresholds[thresholdPosition(CriterionId::Cost)].ticked);
    EXPECT_TRUE(north.glazingTypeTicked);
    EXPECT_EQ(north.glazingType, "Triple Glazed");
    // Either spelling is read; underscores are kept.
    EXPECT_EQ(north.bounds, (std::vector<BriefBound>{{"embodied_carbon", Limit::AtMost, 120}}));
    EXPECT_EQ(elevations[2].brief->bounds, (std::vector<BriefBound>{{"daylight_factor", Limit::AtLeast, 3.5}}));
    EXPECT_TRUE(elevations[2].brief->shadingTicked);
    // One option per elevation in the order of the elevations, so 7 may stand twice: for North and
    // for West. The "by" field is no part of this comparison and is looked for in the saved text
    // below.
    EXPECT_EQ(read.project->decision, (BuildingDecision{{7, 12, 7}, "North triple glazed,\nthe rest vented"}));

    // Unknown fields have to be found at each depth where the fixture has one: in a bound, in a
    // brief and in the decision. The version stays 1.1, and the key is saved with underscores
    // though it was read with a hyphen.
    const std::string saved = projectText(*read.project);
    for (const char* kept : {R"("version": "1.1")", R"("source": "client")", R"("reviewed": "yes")", R"("by": "Ana")",
                             R"("key": "embodied_carbon")", R"("side": "at-least")"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " lost in\n" << saved;
    const ProjectReading again = readProjectText(saved, "p");
    ASSERT_TRUE(again.project) << again.error;
    EXPECT_EQ(*again.project, *read.project);
    // The second save matches the first byte for byte, so opening and saving again changes nothing
    // more.
    EXPECT_EQ(projectText(*again.project), saved);
}

TEST(ProjectBriefs, AFileOfTheFirstVersionOpensAsBefore)
{
    const ProjectReading read = readProjectText(R"({"format": "vitrana-project", "version": "1.0",
        "building": {"elevations": [{"name": "E", "orientation": "East", "facade_area": 10, "floor_area": 20}]}})",
                                                "p");
    ASSERT_TRUE(read.project) << read.error;
    EXPECT_FALSE(read.project->building->elevations[0].brief);
    EXPECT_FALSE(read.project->decision);
    const std::string saved = projectText(*read.project);
    // A missing brief or decision is left out of the saved text, not written as an empty one.
    EXPECT_EQ(saved.find("brief"), std::string::npos);
    EXPECT_EQ(saved.find("decision"), std::string::npos);
}

// A dataset of one option with a criterion of its own.
FacadeDataset withCarbon()
{
    OptionRecord r;
    r.number = 4;
    r.name = "Four";
    // One row for the one criterion of its own that is declared below.
    r.own = {OrientationRow{}};
    // Both glazing type names end in a blank that the brief's "Triple Glazed" lacks, so finding
    // the type depends on ignoring it.
    return FacadeDataset::fromRecords({r}, {"Double Glazed ", "Triple Glazed "}, 4,
                                      {OwnFigure::named("embodied_carbon", "kgCO2e/m² façade area", false)});
}

// A building ordered by a dataset's own criterion keeps it by its key
// beside the built-in total, which orders it where the dataset lacks it;
// a file without it opens and saves as before.
TEST(ProjectBuildingOrder, ByADatasetsOwnCriterionIsKeptByItsKey)
{
    Project project;
    // The elevation holds its name, orientation code, façade area and floor area. The empty last
    // value leaves the energy prices unset.
    project.building = BuildingInputs{{{"North", 1, 100, 200}}, CriterionId::AnnualTotal, {}};
    const std::string plain = projectText(project);
    // The field is written only when byOwn holds a key, so a building without one keeps its
    // earlier text.
    EXPECT_EQ(plain.find("by_criterion"), std::string::npos);
    project.building->byOwn = "embodied_carbon";
    const std::string text = projectText(project);
    EXPECT_NE(text.find(R"("by_criterion": "embodied_carbon")"), std::string::npos) << text;
    const ProjectReading read = readProjectText(text, "p");
    ASSERT_TRUE(read.project) << read.error;
    // Compares the whole building, so the built-in total has to come back along with the key.
    EXPECT_EQ(read.project->building, project.building);
    const ProjectReading before = readProjectText(plain, "p");
    ASSERT_TRUE(before.project) << before.error;
    // A file without the field reads as an empty key, and saving it again does not add the field.
    EXPECT_EQ(before.project->building->byOwn, "");
    EXPECT_EQ(projectText(*before.project), plain);
}

TEST(ProjectBriefs, GiveEachElevationItsCriteriaWithTheDataset)
{
    const ProjectReading read = readProjectText(TwoBriefs, "p");
    ASSERT_TRUE(read.project) << read.error;
    // Stands for the project's own criteria, which apply to an elevation without a brief. The
    // limit of 400 on cost shows below which elevations took it over.
    FilterCriteria question;
    question.threshold(CriterionId::Cost) = 400;
    // The dataset has to have embodied carbon, or the bound in North's brief could not be resolved
    // and no criteria would be given at all.
    const FacadeDataset d = withCarbon();
    const BuildingBriefs briefs = buildingBriefs(*read.project->building, question, d);
    // On failure the list is empty and the error says why, so this check both guards the indexing
    // below and prints the cause.
    ASSERT_EQ(briefs.criteria.size(), 3u) << briefs.error;
    // North: "60 W" reads 60 as the window reads it; the type by its name
    // without the trailing blank is the second; carbon at most 120.
    const FilterCriteria& north = briefs.criteria[0];
    EXPECT_EQ(north.threshold(CriterionId::PeakCooling), 60.0);
    // A brief replaces the question as a whole and is not added to it: North has no limit on cost
    // although the question has 400.
    EXPECT_FALSE(north.threshold(CriterionId::Cost));
    EXPECT_EQ(north.glazingType, 2);
    ASSERT_EQ(north.bounds.size(), 1u);
    // The project file's underscore spelling is resolved to the criterion's own key, with a
    // hyphen.
    EXPECT_EQ(north.bounds[0].figure.key, "embodied-carbon");
    EXPECT_EQ(north.bounds[0].threshold, 120.0);
    // South has no brief: the question's.
    EXPECT_EQ(briefs.criteria[1].threshold(CriterionId::Cost), 400.0);
    EXPECT_TRUE(briefs.criteria[2].withoutShading);
    // The file's daylight_factor is the criterion whose key is daylight, so the two spellings
    // differ by more than the separator.
    EXPECT_EQ(briefs.criteria[2].bounds[0].figure.key, "daylight");
    // A type the dataset does not list matches no option.
    ElevationBrief quadruple;
    quadruple.glazingTypeTicked = true;
    quadruple.glazingType = "Quadruple";
    // Glazing types are numbered from 1 in the criteria, as the 2 for North's second type shows.
    // So 0 stands for a ticked type that no option has, which differs from leaving the type unset.
    EXPECT_EQ(briefCriteria(quadruple, d).criteria->glazingType, 0);
}

TEST(ProjectBriefs, ABoundOnACriterionTheDatasetLacksIsNamed)
{
    const ProjectReading read = readProjectText(TwoBriefs, "p");
    ASSERT_TRUE(read.project) << read.error;
    const BuildingBriefs briefs = buildingBriefs(*read.project->building, {}, FacadeDataset::loaded());
    // One bound that cannot be resolved leaves every elevation without criteria, including South,
    // which has no brief.
    EXPECT_TRUE(briefs.criteria.empty());
    EXPECT_EQ(briefs.error, "the brief of elevation \"North\" has a bound on \"embodied_carbon\", which is no "
                            "criterion of the dataset (peak-heating, peak-cooling, peak-solar, annual-heating, "
                            "annual-cooling, annual-total, daylight, cost, cost-index)");
}

// The fields are put into an otherwise valid project; the error is the message without the leading
// file name.
struct DamagedDecision {
    const char* fields;
    const char* error;
};

class DamagedBriefOrDecision : public testing::TestWithParam<DamagedDecision> {};

TEST_P(DamagedBriefOrDecision, IsRefusedWithWhereAndWhat)
{
    // Everything stays on one line, so columns can be counted. The text before the fields takes 48
    // characters, so they start at column 49, and a decision placed first opens its brace at
    // column 61.
    const std::string text =
        std::string(R"({"format": "vitrana-project", "version": "1.1", )") + GetParam().fields + "}";
    const ProjectReading read = readProjectText(text, "p");
    EXPECT_FALSE(read.project);
    EXPECT_EQ(read.error, std::string("p: ") + GetParam().error);
}

// A macro, because the brief is joined to its neighbours as adjacent string literals, which a
// function could not do. The brief lands inside the elevation, after its floor area, and so has to
// begin with a comma or be empty.
#define ONE_ELEVATION(brief)                                                                                           \
    R"("building": {"elevations": [{"name": "E", "orientation": "East", "facade_area": 10, "floor_area": 20)" brief    \
    "}]}"

// The column points at the value at fault. After one elevation without a brief, the decision opens
// at column 166, its list at 178 and the first option at 179. A missing field has no place of its
// own, so the error gives the position of the object that lacks it. The text is valid JSON in each
// case; what is refused is its meaning.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBriefOrDecision,
    testing::Values(
        DamagedDecision{R"("decision": {"options": [1], "note": ""})",
                        "line 1, column 61: a decision needs the \"building\" it is for"},
        DamagedDecision{ONE_ELEVATION("") R"(, "decision": {"options": [1, 2]})",
                        "line 1, column 178: the decision's \"options\" should be a list of 1 option numbers, one "
                        "per elevation"},
        DamagedDecision{ONE_ELEVATION("") R"(, "decision": {"options": [0]})",
                        "line 1, column 179: \"decision.options[0]\" should be an option number"},
        DamagedDecision{ONE_ELEVATION("") R"(, "decision": {"note": "x"})",
                        "line 1, column 166: \"decision\" lacks \"options\""},
        DamagedDecision{ONE_ELEVATION(R"(, "brief": [])"),
                        "line 1, column 160: \"building.elevations[0].brief\" should be an object"},
        DamagedDecision{ONE_ELEVATION(R"(, "brief": {"bounds": {}})"),
                        "line 1, column 171: \"building.elevations[0].brief.bounds\" should be a list"},
        DamagedDecision{ONE_ELEVATION(R"(, "brief": {"bounds": [{"key": "cost", "side": "below", "value": 1}]})"),
                        "line 1, column 196: the side \"below\" is not \"at-most\" or \"at-least\""},
        DamagedDecision{ONE_ELEVATION(R"(, "brief": {"bounds": [{"key": "cost", "side": "at-most", "value": "1"}]})"),
                        "line 1, column 216: \"building.elevations[0].brief.bounds[0].value\" should be a number"},
        DamagedDecision{ONE_ELEVATION(R"(, "brief": {"bounds": [{"side": "at-most", "value": 1}]})"),
                        "line 1, column 172: \"building.elevations[0].brief.bounds[0]\" lacks the \"key\" of its "
                        "criterion"}));

}  // namespace
}  // namespace vitrana
