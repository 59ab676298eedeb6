// The ranking's costs at 37, 1,000 and 10,000 options read from a file: the
// normalised figures worked out once an orientation, a re-rank with its
// stability after one weight moves (as a slider does), and "can it win?"
// for one option.
#include "GeneratedDataset.h"
#include "core/dataset/DatasetFile.h"
#include "core/selection/WinningWeights.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

FacadeDataset readGenerated(int optionCount)
{
    return *readDatasetText("generated.csv", bench::generatedDatasetCsv(optionCount)).dataset;
}

// Every criterion that ranks, weighted 1 to 8.
CriterionWeights allWeighted()
{
    CriterionWeights weights;
    for (CriterionId id : rankingCriterionIds())
        weights.push_back({id, double(weights.size() + 1)});
    return weights;
}

void NormalisedFigures(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RankingFigures(dataset, 6));
}
BENCHMARK(NormalisedFigures)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void RerankWithStability(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    const RankingFigures figures(dataset, 6);
    CriterionWeights weights = allWeighted();
    int step = 0;
    for (auto _ : state) {
        weights.front().weight = 1.0 + (++step % 100) / 10.0;
        benchmark::DoNotOptimize(rankOptions(figures, weights, figures.options()));
    }
}
BENCHMARK(RerankWithStability)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// For the option ranked in the middle, the first, the second and the last.
void CanItWin(benchmark::State& state)
{
    const FacadeDataset dataset = readGenerated(int(state.range(0)));
    const RankingFigures figures(dataset, 6);
    const CriterionWeights weights = allWeighted();
    const Ranking ranking = rankOptions(figures, weights, figures.options());
    const std::size_t at[] = {ranking.options.size() / 2, 0, 1, ranking.options.size() - 1};
    const int option = ranking.options[at[state.range(1)]].option;
    for (auto _ : state)
        benchmark::DoNotOptimize(winningChance(figures, weights, figures.options(), option));
}
BENCHMARK(CanItWin)->ArgsProduct({{37, 1000, 10000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

}  // namespace
