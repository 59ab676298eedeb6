// Cost of the two computations behind the main window's controls.
#include "CriterionRanges.h"
#include "FilterInputs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

void FilterAllCriteria(benchmark::State& state)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    FilterInputs inputs;
    inputs.orientationText = "South West";
    inputs.peakHeatingTicked = inputs.peakCoolingTicked = inputs.peakSolarTicked = true;
    inputs.daylightTicked = inputs.costTicked = inputs.glazingTypeTicked = inputs.shadingTicked = true;
    inputs.peakHeatingText = inputs.peakCoolingText = inputs.peakSolarText = "200";
    inputs.daylightText = "1";
    inputs.costText = "900";
    inputs.glazingIndex = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(dataset, inputs));
}
BENCHMARK(FilterAllCriteria);

void RangesForOneOrientation(benchmark::State& state)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    int orientation = 0;
    for (auto _ : state) {
        orientation = orientation % OrientationCount + 1;
        benchmark::DoNotOptimize(criterionRangeTexts(criterionRanges(dataset, orientation), "."));
    }
}
BENCHMARK(RangesForOneOrientation);

}  // namespace
