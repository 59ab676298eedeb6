// The whole-life appraisal at 37, 1,000 and 10,000 options with life
// columns, 16 elevations and a study period of 60 years: every single
// system appraised against the benchmark, and the building's whole answer
// (assessment, appraisal, order by whole-life carbon).
#include "LifeBenchData.h"
#include "core/appraisal/Appraisal.h"
#include "core/dataset/DatasetFile.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace vitrana;
using bench::decarbonising;
using bench::lifeDatasetCsv;
using bench::sixteenElevations;

const FacadeDataset& lifeDataset(int optionCount)
{
    static std::map<int, FacadeDataset> datasets;
    auto it = datasets.find(optionCount);
    if (it == datasets.end())
        it = datasets.emplace(optionCount, *readDatasetText("life.csv", lifeDatasetCsv(optionCount)).dataset).first;
    return it->second;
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
