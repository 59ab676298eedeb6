// How the core's costs grow with the dataset: 37, 1,000 and 10,000 options
// read from a file, filtered, explained, put on a front and summed over a
// building.
#include "GeneratedDataset.h"
#include "core/dataset/DatasetFile.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/Explanation.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/ParetoFront.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <map>

namespace {

using namespace vitrana;

// Makes the CSV text for an option count on first request and returns the stored copy afterwards,
// so benchmarks with the same count share one text. The returned reference stays valid when other
// counts are added later, because a std::map does not move its elements.
const std::string& datasetText(int optionCount)
{
    static std::map<int, std::string> texts;
    // An absent key gets an empty string and sets `added`; a present one is left alone. The first
    // request for 1000 therefore generates the text, and the second goes straight to the return.
    auto [it, added] = texts.try_emplace(optionCount);
    if (added)
        it->second = bench::generatedDatasetCsv(optionCount);
    return it->second;
}

// Parses the shared text anew on each call and returns a dataset of the caller's own. The text
// must parse, as the result is dereferenced without a check.
FacadeDataset readGenerated(int optionCount)
{
    return *readDatasetText("generated.csv", datasetText(optionCount)).dataset;
}

FilterInputs allCriteriaTicked(const std::string& orientation)
{
    FilterInputs inputs;
    inputs.orientationText = orientation;
    // Ticks whatever ThresholdCriteria lists, so a criterion added there is ticked here too, but
    // its text stays as constructed unless it is set below.
    for (const ThresholdCriterion& t : ThresholdCriteria)
        inputs.threshold(t.id).ticked = true;
    inputs.threshold(CriterionId::PeakHeating).text = inputs.threshold(CriterionId::PeakCooling).text =
        inputs.threshold(CriterionId::PeakSolar).text = "200";
    inputs.threshold(CriterionId::DaylightFactor).text = "1";
    inputs.threshold(CriterionId::Cost).text = "900";
    inputs.glazingTypeTicked = inputs.shadingTicked = true;
    inputs.glazingIndex = 0;
    return inputs;
}

void ReadDatasetFile(benchmark::State& state)
{
    // Fetched ahead of the loop, so that generating the text is not timed and the loop measures
    // parsing alone.
    const std::string& text = datasetText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readDatasetText("generated.csv", text));
    // Total bytes over all iterations, from which the library reports throughput. The factors are
    // widened first: 1,000 passes over 3,000,000 bytes make 3,000,000,000, too many for a 32-bit
    // int.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(ReadDatasetFile)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void ReadDatasetJsonFile(benchmark::State& state)
{
    // Unlike the CSV text this one is not kept between calls: it is generated again whenever the
    // library calls the function, still outside the timed loop.
    const std::string text = bench::generatedDatasetJson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readDatasetText("generated.json", text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(ReadDatasetJsonFile)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the loaded dataset keeps on the heap, as a counter.
void LoadedDatasetMemory(benchmark::State& state)
{
    // Must come before the first heap reading; otherwise a text generated for the first time would
    // be counted as part of the dataset.
    const std::string& text = datasetText(int(state.range(0)));
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        // The temporary read result is destroyed at the end of this statement, so the second
        // reading sees the dataset that remains and not the reader's leftovers.
        const FacadeDataset dataset = *readDatasetText("generated.csv", text).dataset;
        // uordblks counts the bytes malloc has handed out, so the difference is what was kept:
        // 3,145,728 bytes more give 3.0.
        state.counters["MiB"] = double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(dataset.optionCount());
    }
}
// One pass is enough, since the counter is a size and not a time to be averaged.
BENCHMARK(LoadedDatasetMemory)->Arg(37)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void FilterAllCriteriaScaled(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    const FilterInputs inputs = allCriteriaTicked("South West");
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(dataset, inputs));
}
BENCHMARK(FilterAllCriteriaScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void ExplanationAndFrontAllOrientationsScaled(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    // Copied once before timing, as the front takes the option numbers afresh for each
    // orientation.
    const std::vector<int> options(dataset.optionNumbers().begin(), dataset.optionNumbers().end());
    const std::array<Criterion, 2> objectives = {criterion(CriterionId::Cost), criterion(CriterionId::AnnualTotal)};
    for (auto _ : state) {
        // Orientations are numbered from 1, hence the inclusive bound. One iteration covers all of
        // them, so the reported time is their sum.
        for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
            // The inputs are built again for each orientation, and that small cost is inside the
            // measured time. The near misses and the impact both read this one explanation, while
            // the front works from the dataset directly.
            const Explanation explanation =
                explainOptions(dataset, allCriteriaTicked(std::string(orientationName(orientation))));
            benchmark::DoNotOptimize(nearMisses(explanation, 10));
            benchmark::DoNotOptimize(criterionImpact(explanation));
            benchmark::DoNotOptimize(paretoFront(dataset, orientation, objectives, options));
        }
    }
}
BENCHMARK(ExplanationAndFrontAllOrientationsScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A building of 16 elevations, two facing each way, under loose peak
// limits so that most options pass everywhere: the single systems with their
// totals, peaks and payback, sorted, and the best per elevation.
void BuildingSixteenElevationsScaled(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    BuildingInputs building;
    // The remainder wraps the orientation back to 1 after the last: with eight, e = 7 gives 8 and
    // e = 8 gives 1 again. The two sizes grow with e, from 120 and 400 to 135 and 445 at e = 15,
    // so no two elevations are equal.
    for (int e = 0; e < MaxElevations; ++e)
        building.elevations.push_back({"Elevation", e % OrientationCount + 1, 120.0 + e, 400.0 + 3 * e});
    building.by = CriterionId::AnnualTotal;
    building.energy = EnergyPrices{0.07, 0.9, 0.25, 3.0};
    FilterCriteria criteria;
    criteria.threshold(CriterionId::PeakHeating) = criteria.threshold(CriterionId::PeakCooling) = 250;
    criteria.threshold(CriterionId::DaylightFactor) = 1;
    for (auto _ : state) {
        const BuildingAssessment assessment = assessBuilding(dataset, criteria, building);
        // Overwritten with the same measure on each pass; the last value is the one reported.
        state.counters["systems"] = double(assessment.singleSystems.size());
        benchmark::DoNotOptimize(assessment);
    }
}
BENCHMARK(BuildingSixteenElevationsScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same building as the Building window assesses it: one set of criteria
// per elevation, the first elevation with a brief of its own (a cost bound
// besides), the others on the question, sharing each orientation's run.
void BuildingSixteenElevationsWithBriefsScaled(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    BuildingInputs building;
    for (int e = 0; e < MaxElevations; ++e)
        building.elevations.push_back({"Elevation", e % OrientationCount + 1, 120.0 + e, 400.0 + 3 * e});
    building.by = CriterionId::AnnualTotal;
    FilterCriteria criteria;
    criteria.threshold(CriterionId::PeakHeating) = criteria.threshold(CriterionId::PeakCooling) = 250;
    criteria.threshold(CriterionId::DaylightFactor) = 1;
    // One entry per elevation, in the same order as building.elevations; all start as copies of
    // the shared criteria.
    std::vector<FilterCriteria> briefs(MaxElevations, criteria);
    // Changes the first copy alone, so the first elevation differs from the other one facing its
    // way.
    briefs.front().bounds.push_back({criterion(CriterionId::Cost), Limit::AtMost, 900});
    for (auto _ : state) {
        const BuildingAssessment assessment = assessBuildingWithBriefs(dataset, briefs, building);
        state.counters["systems"] = double(assessment.singleSystems.size());
        benchmark::DoNotOptimize(assessment);
    }
}
BENCHMARK(BuildingSixteenElevationsWithBriefsScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
