#include "StudyFixture.h"

#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace vitrana::fixtures {
namespace {

constexpr std::array<const char*, 8> Orientations = {"North", "North East", "East", "South East",
                                                     "South", "South West", "West", "North West"};

}  // namespace

TemporaryFolder::TemporaryFolder()
{
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = std::filesystem::temp_directory_path() / ("vitrana-import-" + std::to_string(seed()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Two zones: OFFICE of 100 m² counted twice (Multiplier 2) and OFFICE CORE
// of 50 m², so the floor area is 2 × 100 + 50 = 250 m².
// Design loads: OFFICE 100 s W, OFFICE CORE 150 s W: (100 s + 150 s) / 250 = s W/m²
// heating; cooling 200 s and 300 s: 500 s / 250 = 2 s W/m².
// Heating energy, reported daily: 86 400 s J a day in each zone; over 365
// days 31 536 000 s J = 8.76 s kWh a zone, 17.52 s kWh for both:
// 17.52 s / 250 = 0.07008 s kWh/m².
// Cooling energy: OFFICE hourly 7 200 s J an hour, 8 760 h × 7 200 s =
// 63 072 000 s J; OFFICE CORE once for the run period, 31 536 000 s J;
// 94 608 000 s J = 26.28 s kWh: 26.28 s / 250 = 0.10512 s kWh/m².
// Solar, hourly: OFFICE 1 000 s W at hour 4 000; OFFICE CORE 500 s W at
// hour 4 000 and 1 200 s W at hour 4 001. The largest sum is 1 500 s W at
// hour 4 000: 1 500 s / 250 = 6 s W/m². Warm-up days and the design day
// report 10¹² everywhere, which must count for nothing.
// The keys are the two forms ideal loads systems are named by: OFFICE's
// "OFFICE IDEAL LOADS AIR SYSTEM", OFFICE CORE's "OFFICE CORE_ZONE_IDEALAIR",
// which also begins with "OFFICE " and must go to the longer name.
RunDescription handWorkedRun(int option, int orientation)
{
    const double s = 10.0 * option + orientation;
    RunDescription run;
    run.zones = {{"OFFICE", 100.0, 2, 1}, {"OFFICE CORE", 50.0, 1, 1}};
    run.heatingLoads = {{"OFFICE", 100 * s}, {"OFFICE CORE", 150 * s}};
    run.coolingLoads = {{"OFFICE", 200 * s}, {"OFFICE CORE", 300 * s}};
    const std::string heating = "Zone Ideal Loads Supply Air Total Heating Energy";
    const std::string cooling = "Zone Ideal Loads Supply Air Total Cooling Energy";
    const std::string solar = "Zone Windows Total Transmitted Solar Radiation Rate";
    run.variables = {
        {"OFFICE IDEAL LOADS AIR SYSTEM", heating, "J", "Daily", 86400 * s, {}},
        {"OFFICE CORE_ZONE_IDEALAIR", heating, "J", "Daily", 86400 * s, {}},
        {"OFFICE IDEAL LOADS AIR SYSTEM", cooling, "J", "Hourly", 7200 * s, {}},
        {"OFFICE CORE_ZONE_IDEALAIR", cooling, "J", "Run Period", 31536000 * s, {}},
        {"OFFICE", solar, "W", "Hourly", 0.0, {{4000, 1000 * s}}},
        {"OFFICE CORE", solar, "W", "Hourly", 0.0, {{4000, 500 * s}, {4001, 1200 * s}}},
    };
    return run;
}

void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path writeHandWorkedStudy(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "runs");
    const std::array<const char*, 3> names = {"Clear double", "Low-e double, shaded", "Triple"};
    const std::array<const char*, 3> cells = {"1,1,400,4.5", "1,2,450,4", "4,1,600,3.5"};
    std::string study = "option,name,glazing_type,shading,cost,daylight_factor,orientation,results\n";
    for (int option = 1; option <= 3; ++option) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const std::string run = "runs/o" + std::to_string(option) + "-" + std::to_string(orientation) + ".sql";
            writeRunFile((folder / run).string(), handWorkedRun(option, orientation));
            study += std::to_string(option) + ",\"" + names[option - 1] + "\"," + cells[option - 1] + ","
                     + Orientations[orientation - 1] + "," + run + "\n";
        }
    }
    writeText(folder / "study.csv", study);
    return folder / "study.csv";
}

std::string sameRunStudy(int options, const std::string& results, const std::string& extraHeader,
                         const std::string& extraCells)
{
    std::string study = "option,name,orientation,results" + extraHeader + "\n";
    for (int option = 1; option <= options; ++option) {
        for (const char* orientation : Orientations)
            study += std::to_string(option) + ",Option " + std::to_string(option) + "," + orientation + "," + results
                     + extraCells + "\n";
    }
    return study;
}

}  // namespace vitrana::fixtures
