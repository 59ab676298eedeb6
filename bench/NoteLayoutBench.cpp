// A note without blanks broken into the decision record's lines, at
// 125,000 to 1,000,000 characters: the time doubles with the length.
#include "documents/pdf/FlowingLines.h"
#include "documents/pdf/PdfCanvas.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana::documents;

void LayOutNoteWithoutBlanks(benchmark::State& state)
{
    QBuffer file;
    QPdfWriter writer(&file);
    // At 72 dots per inch one device unit is one point, so the width of 515 passed below is in
    // points.
    writer.setResolution(72);
    const QString note(qsizetype(state.range(0)), QLatin1Char('x'));
    const QFont font = documentFont(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(flowingLines(note, font, 515, &writer));
    state.SetComplexityN(state.range(0));
}
// Range() keeps both ends and fills in powers of the multiplier: 125000, 131072, 262144, 524288,
// 1000000. Complexity() fits the times against the N set above.
BENCHMARK(LayOutNoteWithoutBlanks)
    ->RangeMultiplier(2)
    ->Range(125000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QGuiApplication, which picks its platform plugin while being constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
