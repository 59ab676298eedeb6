// A dataset of a practice's own criteria at the largest size a file may
// have: 10,000 options of 32 criteria of the file's own and nothing else,
// read from CSV, filtered with a bound on each criterion, and re-ranked
// with stability after one weight moves.
#include "core/dataset/DatasetFile.h"
#include "core/selection/OptionFilter.h"
#include "core/selection/Ranking.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using namespace vitrana;

constexpr int Options = 10000;
constexpr int OwnCriteria = 32;

// Criterion c of option n at orientation o: 0 … 100, different for each.
double figure(int option, int orientation, int c)
{
    return double((option * 37 + orientation * 11 + c * 101) % 1000) / 10.0;
}

std::string ownCriteriaCsv()
{
    std::ostringstream out;
    out << "option,name,orientation";
    for (int c = 0; c < OwnCriteria; ++c)
        out << ",\"c" << c << " (%, " << (c % 2 ? "higher" : "lower") << ")\"";
    out << '\n';
    for (int option = 1; option <= Options; ++option) {
        for (int o = 1; o <= OrientationCount; ++o) {
            out << option << ",Product " << option << ",\"" << orientationName(o) << '"';
            for (int c = 0; c < OwnCriteria; ++c)
                out << ',' << figure(option, o, c);
            out << '\n';
        }
    }
    return out.str();
}

const std::string& datasetText()
{
    static const std::string text = ownCriteriaCsv();
    return text;
}

const FacadeDataset& dataset()
{
    static const FacadeDataset d = *readDatasetText("own.csv", datasetText()).dataset;
    return d;
}

void ReadOwnCriteriaFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readDatasetText("own.csv", datasetText()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datasetText().size()));
}
BENCHMARK(ReadOwnCriteriaFile)->Unit(benchmark::kMillisecond);

// A bound on every own criterion that about nine options in ten pass.
void FilterOnOwnCriteria(benchmark::State& state)
{
    FilterCriteria criteria;
    for (const Criterion& c : criteriaInUse(dataset()))
        criteria.bounds.push_back(
            {c, c.lowerIsBetter() ? Limit::AtMost : Limit::AtLeast, c.lowerIsBetter() ? 99.7 : 0.3});
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(dataset(), "South West", criteria));
}
BENCHMARK(FilterOnOwnCriteria)->Unit(benchmark::kMillisecond);

void RerankOwnCriteriaWithStability(benchmark::State& state)
{
    const RankingFigures figures(dataset(), 6);
    CriterionWeights weights;
    for (const Criterion& c : rankingCriteria(criteriaInUse(dataset())))
        weights.push_back({criterionId(c), double(weights.size() % 8 + 1)});
    int step = 0;
    for (auto _ : state) {
        weights.front().weight = 1.0 + (++step % 100) / 10.0;
        benchmark::DoNotOptimize(rankOptions(figures, weights, figures.options()));
    }
}
BENCHMARK(RerankOwnCriteriaWithStability)->Unit(benchmark::kMillisecond);

}  // namespace
