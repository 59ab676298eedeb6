// Cost of the computations behind the main window's controls and the
// trade-offs window.
#include "core/selection/CriterionRanges.h"
#include "core/selection/Explanation.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/ParetoFront.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace vitrana;

// Fills the inputs as the controls would hold them, with limits as text, so that a run includes
// whatever runFilter does to interpret them. The orientation is a starting value that a caller may
// replace.
FilterInputs allCriteriaTicked()
{
    FilterInputs inputs;
    inputs.orientationText = "South West";
    // Each threshold is ticked by name here, so a criterion added elsewhere stays out of these
    // benchmarks until it is listed.
    inputs.threshold(CriterionId::PeakHeating).ticked = inputs.threshold(CriterionId::PeakCooling).ticked =
        inputs.threshold(CriterionId::PeakSolar).ticked = true;
    inputs.threshold(CriterionId::DaylightFactor).ticked = inputs.threshold(CriterionId::Cost).ticked =
        inputs.glazingTypeTicked = inputs.shadingTicked = true;
    inputs.threshold(CriterionId::PeakHeating).text = inputs.threshold(CriterionId::PeakCooling).text =
        inputs.threshold(CriterionId::PeakSolar).text = "200";
    inputs.threshold(CriterionId::DaylightFactor).text = "1";
    inputs.threshold(CriterionId::Cost).text = "900";
    inputs.glazingIndex = 0;
    return inputs;
}

void FilterAllCriteria(benchmark::State& state)
{
    // Loaded once, ahead of the loop, so the time is that of the filter run and not of obtaining
    // the dataset.
    const FacadeDataset dataset = FacadeDataset::loaded();
    const FilterInputs inputs = allCriteriaTicked();
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(dataset, inputs));
}
BENCHMARK(FilterAllCriteria);

void RangesForOneOrientation(benchmark::State& state)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    int orientation = 0;
    for (auto _ : state) {
        // Steps through the orientations in turn, so the time is an average over them: 0 becomes 1
        // on the first pass, and OrientationCount wraps back to 1.
        orientation = orientation % OrientationCount + 1;
        // Measures the ranges together with their formatting as text.
        benchmark::DoNotOptimize(criterionRangeTexts(criterionRanges(dataset, orientation), "."));
    }
}
BENCHMARK(RangesForOneOrientation);

// What the trade-offs window works out at each filter run, for all eight
// orientations: the explanation with its near misses and impact, and the
// cost / annual total front of all the options.
void ExplanationAndFrontAllOrientations(benchmark::State& state)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    // Not const, because the loop below rewrites the orientation and keeps every other input.
    FilterInputs inputs = allCriteriaTicked();
    const std::vector<int> options(dataset.optionNumbers().begin(), dataset.optionNumbers().end());
    const std::array<Criterion, 2> objectives = {criterion(CriterionId::Cost), criterion(CriterionId::AnnualTotal)};
    for (auto _ : state) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
            // Replacing just this text avoids rebuilding the inputs within the timed loop. It must
            // precede explainOptions, which would otherwise explain the previous orientation while
            // the front used the current one.
            inputs.orientationText = std::string(orientationName(orientation));
            const Explanation explanation = explainOptions(dataset, inputs);
            benchmark::DoNotOptimize(nearMisses(explanation, 10));
            benchmark::DoNotOptimize(criterionImpact(explanation));
            benchmark::DoNotOptimize(paretoFront(dataset, orientation, objectives, options));
        }
    }
}
BENCHMARK(ExplanationAndFrontAllOrientations);

}  // namespace
