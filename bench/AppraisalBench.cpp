// The whole-life appraisal at 37, 1,000 and 10,000 options with life
// columns, 16 elevations and a study period of 60 years: every single
// system appraised against the benchmark, and the building's whole answer
// (assessment, appraisal, order by whole-life carbon).
#include "GeneratedDataset.h"
#include "core/appraisal/Appraisal.h"
#include "core/dataset/DatasetFile.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace vitrana;

// The generated dataset with embodied and end-of-life carbon, service
// lives of 15 to 60 years and maintenance, varying by option.
std::string lifeDatasetCsv(int optionCount)
{
    const std::string base = bench::generatedDatasetCsv(optionCount);
    std::string text;
    std::size_t start = 0;
    for (std::size_t end; (end = base.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(base.data() + start, end - start);
        text += line;
        if (start == 0) {
            text += ",embodied_carbon,end_of_life_carbon,service_life,maintenance_cost\n";
            continue;
        }
        const int option = std::stoi(std::string(line.substr(0, line.find(','))));
        text += "," + std::to_string(60 + option % 90) + "," + std::to_string(3 + option % 7) + ","
                + std::to_string(15 + option % 46) + "," + std::to_string(option % 5) + "\n";
    }
    return text;
}

const FacadeDataset& lifeDataset(int optionCount)
{
    static std::map<int, FacadeDataset> datasets;
    auto it = datasets.find(optionCount);
    if (it == datasets.end())
        it = datasets.emplace(optionCount, *readDatasetText("life.csv", lifeDatasetCsv(optionCount)).dataset).first;
    return it->second;
}

BuildingInputs sixteenElevations()
{
    BuildingInputs building;
    for (int e = 0; e < MaxElevations; ++e)
        building.elevations.push_back({"Elevation", e % OrientationCount + 1, 120.0 + e, 400.0 + 3 * e});
    building.energy = EnergyPrices{0.07, 0.9, 0.25, 3.0};
    return building;
}

// A grid that decarbonises: calendar years from 2027, the Green Book's rates.
AppraisalInputs decarbonising()
{
    AppraisalInputs inputs;
    inputs.escalation = 0.01;
    inputs.coolCarbon.path = {{2025, 0.136}, {2035, 0.08}, {2050, 0.03}};
    inputs.startYear = 2027;
    return inputs;
}

void AppraiseEverySingleSystem(benchmark::State& state)
{
    const FacadeDataset& dataset = lifeDataset(int(state.range(0)));
    const BuildingInputs building = sixteenElevations();
    const AppraisalInputs inputs = decarbonising();
    for (auto _ : state) {
        const BuildingAppraiser appraiser(dataset, building, inputs);
        for (int option : dataset.optionNumbers())
            benchmark::DoNotOptimize(appraiser.appraiseSingle(option));
    }
}
BENCHMARK(AppraiseEverySingleSystem)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The command line's answer: the systems passing loose limits everywhere,
// appraised, ordered by whole-life carbon, and each elevation's best by it.
void AppraiseBuildingByWholeLifeCarbon(benchmark::State& state)
{
    const FacadeDataset& dataset = lifeDataset(int(state.range(0)));
    BuildingInputs building = sixteenElevations();
    building.byLife = LifeMeasure::WholeLifeCarbon;
    FilterCriteria criteria;
    criteria.threshold(CriterionId::PeakHeating) = criteria.threshold(CriterionId::PeakCooling) = 250;
    for (auto _ : state) {
        const AppraisedBuilding appraised = appraiseBuilding(dataset, criteria, building, decarbonising());
        state.counters["systems"] = double(appraised.singleSystems.size());
        benchmark::DoNotOptimize(appraised);
    }
}
BENCHMARK(AppraiseBuildingByWholeLifeCarbon)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
