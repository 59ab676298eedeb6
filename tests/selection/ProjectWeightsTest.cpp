// The weights of a dataset file's own criteria in the project file: kept
// by their field name, whatever the dataset in use, read and saved as the
// built-in criteria's are, and resolved against a dataset only when a
// ranking asks for them.
#include "core/project/ProjectWeights.h"
#include "core/project/ProjectFile.h"

#include <gtest/gtest.h>

using namespace vitrana;

namespace {

OptionRecord option(int number, double cost, std::vector<double> own)
{
    OptionRecord r;
    r.number = number;
    r.name = "Option " + std::to_string(number);
    r.cost = cost;
    for (double value : own) {
        OrientationRow row{};
        row.fill(value);
        r.own.push_back(row);
    }
    return r;
}

// Own criteria u_value then embodied_carbon, in that order; with or
// without the built-in cost.
FacadeDataset ownDataset(bool withCost)
{
    HeldFigures held;
    held.set(std::size_t(BuiltInFigure::Cost), withCost);
    held.set(std::size_t(BuiltInFigure::CostIndex), withCost);
    return FacadeDataset::fromRecords({option(1, 400, {1.4, 38.5}), option(2, 500, {1.1, 52.0})}, {"Single"}, 1,
                                      {OwnFigure::named("u_value", "W/m²K", false),
                                       OwnFigure::named("embodied_carbon", "kgCO2e/m² façade area", false)},
                                      held);
}

FacadeDataset onlyUValue()
{
    HeldFigures none;
    return FacadeDataset::fromRecords({option(1, 0, {1.4}), option(2, 0, {1.1})}, {"Single"}, 1,
                                      {OwnFigure::named("u_value", "W/m²K", false)}, none);
}

Project read(const std::string& weights)
{
    const ProjectReading reading =
        readProjectText(R"({"format": "vitrana-project", "version": "1.1", "weights": )" + weights + "}", "p");
    EXPECT_TRUE(reading.project) << reading.error;
    return reading.project.value_or(Project());
}

TEST(ProjectWeights, AnOwnCriterionsWeightIsReadByNameAndSavedAgain)
{
    const Project project = read(R"({"cost": 2, "embodied_carbon": 3, "u-value": 0.5})");
    EXPECT_EQ(project.weights, (CriterionWeights{{CriterionId::Cost, 2}}));
    EXPECT_EQ(project.ownWeights, (std::vector<OwnCriterionWeight>{{"embodied_carbon", 3}, {"u_value", 0.5}}));
    const std::string saved = projectText(project);
    EXPECT_NE(saved.find(R"("weights": {
    "cost": 2,
    "embodied_carbon": 3,
    "u_value": 0.5
  })"),
              std::string::npos)
        << saved;
    const ProjectReading again = readProjectText(saved, "p");
    ASSERT_TRUE(again.project) << again.error;
    EXPECT_EQ(*again.project, project);
    EXPECT_EQ(projectText(*again.project), saved);
}

// The building's totals over its life are weighed as the building is
// ranked, whatever the dataset: their weights read back as those totals',
// not as a criterion of the dataset's own, and no dataset's ranking takes
// them; the building's ranking does.
TEST(ProjectWeights, ALifeTotalsWeightReadsBackAsThatTotal)
{
    const Project project = read(R"({"whole_life_carbon": 2, "life_cycle_cost": 1, "cost": 3})");
    EXPECT_EQ(
        project.weights,
        (CriterionWeights{{CriterionId::WholeLifeCarbon, 2}, {CriterionId::LifeCycleCost, 1}, {CriterionId::Cost, 3}}));
    EXPECT_TRUE(project.ownWeights.empty());
    const ProjectReading again = readProjectText(projectText(project), "p");
    ASSERT_TRUE(again.project) << again.error;
    EXPECT_EQ(*again.project, project);
    EXPECT_EQ(weightsIn(project, FacadeDataset::loaded()), (CriterionWeights{{CriterionId::Cost, 3}}));
    // Ranking the building takes them, after the dataset's.
    EXPECT_EQ(
        buildingWeightsIn(project, FacadeDataset::loaded()),
        (CriterionWeights{{CriterionId::Cost, 3}, {CriterionId::WholeLifeCarbon, 2}, {CriterionId::LifeCycleCost, 1}}));
}

// The dataset lists u_value first, embodied_carbon second: the ids follow
// the dataset, not the file.
TEST(ProjectWeights, ARankingTakesThoseOfTheCriteriaTheDatasetHas)
{
    const Project project = read(R"({"peak_cooling": 4, "cost": 2, "embodied_carbon": 3, "sda": 7, "u_value": 0.5})");
    EXPECT_EQ(weightsIn(project, ownDataset(true)),
              (CriterionWeights{{CriterionId::Cost, 2}, {ownCriterionId(1), 3}, {ownCriterionId(0), 0.5}}));
    EXPECT_EQ(weightsIn(project, onlyUValue()), (CriterionWeights{{ownCriterionId(0), 0.5}}));
    EXPECT_EQ(weightsIn(project, FacadeDataset::loaded()),
              (CriterionWeights{{CriterionId::PeakCooling, 4}, {CriterionId::Cost, 2}}));
}

// Weighting u_value alone over a dataset of only u_value keeps the
// weights of the cost, embodied carbon and peak cooling it lacks.
TEST(ProjectWeights, WeightsOfCriteriaTheDatasetLacksStayWhenARankingSetsItsOwn)
{
    Project project = read(R"({"peak_cooling": 4, "cost": 2, "embodied_carbon": 3, "u_value": 0.5})");
    setWeightsIn(project, onlyUValue(), {{ownCriterionId(0), 9}});
    EXPECT_EQ(project.weights, (CriterionWeights{{CriterionId::PeakCooling, 4}, {CriterionId::Cost, 2}}));
    EXPECT_EQ(project.ownWeights, (std::vector<OwnCriterionWeight>{{"embodied_carbon", 3}, {"u_value", 9}}));

    // Over a dataset with cost and both own criteria, a ranking that leaves
    // out the embodied carbon and the cost takes their weights away; peak
    // cooling, which it lacks, stays.
    setWeightsIn(project, ownDataset(true), {{ownCriterionId(0), 1}});
    EXPECT_EQ(project.weights, (CriterionWeights{{CriterionId::PeakCooling, 4}}));
    EXPECT_EQ(project.ownWeights, (std::vector<OwnCriterionWeight>{{"u_value", 1}}));
    const std::string saved = projectText(project);
    EXPECT_NE(saved.find(R"("peak_cooling": 4)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("u_value": 1)"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("embodied_carbon"), std::string::npos) << saved;
}

struct WeightsCase {
    const char* name;
    const char* weights;
    const char* error;  // empty: read, and saved as in `kept`
    const char* kept;
};

void PrintTo(const WeightsCase& c, std::ostream* os) { *os << c.name; }

class OwnWeightsAsWritten : public testing::TestWithParam<WeightsCase> {};

TEST_P(OwnWeightsAsWritten, AreReadOrRefusedWithTheirPlace)
{
    const WeightsCase& c = GetParam();
    const ProjectReading reading =
        readProjectText(std::string(R"({"format": "vitrana-project", "version": "1.1", "weights": )") + c.weights + "}",
                        "site.vitrana");
    if (*c.error) {
        EXPECT_FALSE(reading.project);
        EXPECT_EQ(reading.error, c.error);
        return;
    }
    ASSERT_TRUE(reading.project) << reading.error;
    EXPECT_NE(projectText(*reading.project).find(c.kept), std::string::npos) << projectText(*reading.project);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnWeightsAsWritten,
    testing::Values(
        WeightsCase{"Negative", R"({"embodied_carbon": -1})",
                    "site.vitrana: line 1, column 80: the weight of embodied_carbon should be a number of 0 or more",
                    ""},
        WeightsCase{"OwnWeightsThatOverflowTogether", R"({"embodied_carbon": 1e308, "u_value": 1e308})",
                    "site.vitrana: line 1, column 60: the weights add up to more than a number can hold; only "
                    "their ratios matter",
                    ""},
        // Not a number: no weight this version knows, kept as it was.
        WeightsCase{"NotANumberStaysUntouched", R"({"embodied_carbon": {"per": "m2"}})", "",
                    R"("embodied_carbon": {
      "per": "m2"
    })"},
        // The cost index ranks nothing; its weight is no own criterion's.
        WeightsCase{"CostIndexIsNoOwnCriterion", R"({"cost_index": 2})", "", R"("cost_index": 2)"},
        WeightsCase{"ZeroIsKept", R"({"sda": 0})", "", R"("sda": 0)"}),
    [](const testing::TestParamInfo<WeightsCase>& info) { return std::string(info.param.name); });

TEST(ProjectWeights, TheCostIndexWeightIsNoOwnCriterionWeight)
{
    const Project project = read(R"({"cost_index": 2})");
    EXPECT_TRUE(project.ownWeights.empty());
    EXPECT_TRUE(project.weights.empty());
}

}  // namespace
