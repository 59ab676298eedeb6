// A building's costs at 16 elevations and 10,000 options read from a file:
// its candidates (every single system and the best mixed one, with totals
// of every criterion), a re-rank of them with stability after one weight
// moves, and "can it win?" for one candidate, among those listed and as
// ranking the building again answers it (against every system one
// elevation away).
#include "GeneratedDataset.h"
#include "core/dataset/DatasetFile.h"
#include "core/selection/BuildingRanking.h"
#include "core/selection/CandidateChance.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

FacadeDataset readGenerated(int optionCount)
{
    return *readDatasetText("generated.csv", bench::generatedDatasetCsv(optionCount)).dataset;
}

// 16 elevations, two facing each way, of different areas.
BuildingInputs sixteenElevations()
{
    BuildingInputs building;
    for (int e = 0; e < MaxElevations; ++e)
        building.elevations.push_back(
            {"E" + std::to_string(e), e % OrientationCount + 1, 40.0 + 10 * e, 100.0 + 25 * e});
    building.energy = EnergyPrices{0.07, 0.9, 0.25, 3};
    return building;
}

// Each criterion that adds up over the building, weighted 1, 2, …
CriterionWeights buildingWeights(const BuildingFigures& figures)
{
    CriterionWeights weights;
    for (const Criterion& c : figures.criteria())
        weights.push_back({criterionId(c), double(weights.size() + 1)});
    return weights;
}

struct Building {
    FacadeDataset dataset;
    BuildingInputs inputs = sixteenElevations();
    std::vector<FilterCriteria> briefs = std::vector<FilterCriteria>(MaxElevations);
};

// From the dataset to the candidates: the figures and bounds, each
// elevation's passing options, the single systems and the best mixed one.
void Candidates(benchmark::State& state)
{
    const Building b{readGenerated(int(state.range(0)))};
    for (auto _ : state) {
        const BuildingFigures figures(b.dataset, b.inputs);
        const auto passing = passingByElevation(b.dataset, b.inputs, b.briefs);
        benchmark::DoNotOptimize(buildingCandidates(figures, passing, CandidateKinds::Both, buildingWeights(figures)));
    }
}
BENCHMARK(Candidates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void RerankWithStability(benchmark::State& state)
{
    const Building b{readGenerated(int(state.range(0)))};
    const BuildingFigures figures(b.dataset, b.inputs);
    CriterionWeights weights = buildingWeights(figures);
    const auto passing = passingByElevation(b.dataset, b.inputs, b.briefs);
    const RankingFigures ranked =
        candidateFigures(figures, buildingCandidates(figures, passing, CandidateKinds::Both, weights));
    int step = 0;
    for (auto _ : state) {
        weights.front().weight = 1.0 + (++step % 100) / 10.0;
        benchmark::DoNotOptimize(rankCandidates(ranked, weights));
    }
}
BENCHMARK(RerankWithStability)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// For the candidate ranked in the middle, the first, the second and the last.
void CanItWin(benchmark::State& state)
{
    const Building b{readGenerated(int(state.range(0)))};
    const BuildingFigures figures(b.dataset, b.inputs);
    const CriterionWeights weights = buildingWeights(figures);
    const auto passing = passingByElevation(b.dataset, b.inputs, b.briefs);
    const RankingFigures ranked =
        candidateFigures(figures, buildingCandidates(figures, passing, CandidateKinds::Both, weights));
    const Ranking ranking = rankCandidates(ranked, weights);
    const std::size_t at[] = {ranking.options.size() / 2, 0, 1, ranking.options.size() - 1};
    const int candidate = ranking.options[at[state.range(1)]].option;
    for (auto _ : state)
        benchmark::DoNotOptimize(candidateChance(ranked, weights, candidate));
}
BENCHMARK(CanItWin)->ArgsProduct({{1000, 10000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// The same candidates asked of as the Ranking window and rank --building
// --can-win ask: the rivals are the single systems and every system one
// elevation away from it, and the answer is checked by listing anew.
void CanItWinAnew(benchmark::State& state)
{
    const Building b{readGenerated(int(state.range(0)))};
    const BuildingFigures figures(b.dataset, b.inputs);
    const CriterionWeights weights = buildingWeights(figures);
    const auto passing = passingByElevation(b.dataset, b.inputs, b.briefs);
    const std::vector<BuildingCandidate> candidates =
        buildingCandidates(figures, passing, CandidateKinds::Both, weights);
    const Ranking ranking = rankCandidates(candidateFigures(figures, candidates), weights);
    const std::size_t at[] = {ranking.options.size() / 2, 0, 1, ranking.options.size() - 1};
    const BuildingCandidate& asked = candidates[std::size_t(ranking.options[at[state.range(1)]].option - 1)];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            buildingCandidateChance(figures, passing, CandidateKinds::Both, weights, asked.options));
}
BENCHMARK(CanItWinAnew)->ArgsProduct({{1000, 10000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

}  // namespace
