// The recovery copy of a full project (eight shortlisted options with notes,
// sixteen elevations, weights and notes) written as the autosave writes it.
#include "model/ProjectModel.h"
#include "model/ProjectRecovery.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

void AutosaveFullProject(benchmark::State& state)
{
    QTemporaryDir folder;
    ProjectModel model;
    // Declared after the folder and the model, so it is destroyed before either of them.
    ProjectRecovery recovery(model, folder.path());
    model.edit(QStringLiteral("Everything"), [](Project& p) {
        for (int option = 1; option <= Shortlist::MaxEntries; ++option)
            p.shortlist.add({option, Verdict::Maybe, std::string(200, 'n')});
        BuildingInputs building;
        // Orientations run from 1 to 8 and start over: i = 7 gives 8, i = 8 gives 1 again. Areas
        // grow with i, so no two elevations are alike.
        for (int i = 0; i < MaxElevations; ++i)
            building.elevations.push_back({"Elevation " + std::to_string(i), 1 + i % 8, 100.0 + i, 400.0 + i});
        building.energy = EnergyPrices{0.07, 0.9, 0.2, 3.0};
        p.building = building;
        p.weights = {{CriterionId::Cost, 1}, {CriterionId::AnnualTotal, 2}, {CriterionId::DaylightFactor, 0.5}};
        p.notes = std::string(2000, 'x');
    });
    // The project is filled once, outside the timing, and does not change between rounds. Calling
    // writeNow() directly measures the write itself, without waiting for a timer.
    for (auto _ : state) {
        if (!recovery.writeNow())
            state.SkipWithError("the copy was not written");
    }
}
BENCHMARK(AutosaveFullProject)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No widget or font is used here, so the core application is enough and no display platform is
    // needed.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
