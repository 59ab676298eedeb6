// Importing EnergyPlus studies of 37 and 1,000 options at 8 orientations:
// each run a small model with hourly output (two zones, their ideal loads
// heating and cooling energy and transmitted solar every hour of a year,
// about 1 MB). The runs are 64 distinct files, each row's path a symbolic
// link of its own to one of them, so that every row opens and queries a
// file of its own as a study does, with the files in the page cache.
#include "RunFileWriter.h"
#include "StudyFixture.h"

#include "core/import/EnergyPlusStudy.h"
#include "core/import/RunDatabase.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace vitrana;

constexpr int DistinctRuns = 64;

fixtures::RunDescription hourlyRun(int variant)
{
    const double s = 1.0 + variant;
    fixtures::RunDescription run;
    run.zones = {{"OFFICE", 100.0, 2, 1}, {"OFFICE CORE", 50.0, 1, 1}};
    run.heatingLoads = {{"OFFICE", 100 * s}, {"OFFICE CORE", 150 * s}};
    run.coolingLoads = {{"OFFICE", 200 * s}, {"OFFICE CORE", 300 * s}};
    for (const char* zone : {"OFFICE", "OFFICE CORE"}) {
        const std::string key = std::string(zone) + " IDEAL LOADS AIR SYSTEM";
        run.variables.push_back({key, "Zone Ideal Loads Supply Air Total Heating Energy", "J", "Hourly", 3600 * s, {}});
        run.variables.push_back({key, "Zone Ideal Loads Supply Air Total Cooling Energy", "J", "Hourly", 7200 * s, {}});
        run.variables.push_back(
            {zone, "Zone Windows Total Transmitted Solar Radiation Rate", "W", "Hourly", 10 * s, {{4000, 900 * s}}});
    }
    return run;
}

// A study folder of the given size, written once per process.
class GeneratedStudy {
public:
    explicit GeneratedStudy(int options)
    {
        // As in the programs, where nothing uses SQLite before the import.
        import::configureSqliteForRuns();
        const fs::path runs = m_folder.path() / "runs";
        fs::create_directories(runs / "distinct");
        for (int i = 0; i < DistinctRuns; ++i)
            fixtures::writeRunFile((runs / "distinct" / (std::to_string(i) + ".sql")).string(), hourlyRun(i));
        const std::array<const char*, 8> orientations = {"North", "North East", "East", "South East",
                                                         "South", "South West", "West", "North West"};
        std::string study = "option,name,orientation,results\n";
        for (int option = 1; option <= options; ++option) {
            for (int o = 0; o < 8; ++o) {
                const std::string name = std::to_string(option) + "-" + std::to_string(o) + ".sql";
                fs::create_symlink(fs::path("distinct") / (std::to_string((option * 8 + o) % DistinctRuns) + ".sql"),
                                   runs / name);
                study += std::to_string(option) + ",Option " + std::to_string(option) + "," + orientations[o] + ",runs/"
                         + name + "\n";
            }
        }
        fixtures::writeText(path(), study);
    }
    fs::path path() const { return m_folder.path() / "study.csv"; }
    std::uintmax_t runBytes() const { return fs::file_size(m_folder.path() / "runs/distinct/0.sql"); }

private:
    fixtures::TemporaryFolder m_folder;
};

const GeneratedStudy& study(int options)
{
    static std::map<int, std::unique_ptr<GeneratedStudy>> studies;
    auto& slot = studies[options];
    if (!slot)
        slot = std::make_unique<GeneratedStudy>(options);
    return *slot;
}

void BM_ImportEnergyPlusStudy(benchmark::State& state)
{
    const GeneratedStudy& generated = study(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const import::ImportResult result = import::importEnergyPlusStudy(generated.path());
        if (!result.dataset)
            state.SkipWithError(result.errors.front().c_str());
        benchmark::DoNotOptimize(result);
    }
    state.counters["runs"] = static_cast<double>(state.range(0) * 8);
    state.counters["run_MB"] = static_cast<double>(generated.runBytes()) / 1e6;
}
BENCHMARK(BM_ImportEnergyPlusStudy)->Arg(37)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportEnergyPlusStudy)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
