#pragma once

#include "core/import/RunDatabase.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::import {

// The figures a run gives, in the order of the dataset's columns.
enum class RunFigure { PeakHeating, PeakCooling, PeakSolar, AnnualHeating, AnnualCooling };
inline constexpr std::size_t RunFigureCount = 5;
inline constexpr std::array<std::string_view, RunFigureCount> RunFigureColumns = {
    "peak_heating", "peak_cooling", "peak_solar", "annual_heating", "annual_cooling"};

// The rule a figure was worked out by.
enum class FigureRule { DesignLoad, IdealLoads, EndUses, SolarRate, SolarEnergy };

struct RunValue {
    double value = 0.0;
    FigureRule rule = FigureRule::DesignLoad;
};

// What one run gives: its EnergyPlus version, its figures (none where the
// run does not report what a figure needs) and the length of its
// weather-file run period in days (none for a run of sizing periods only).
struct RunReading {
    std::string version;
    std::array<std::optional<RunValue>, RunFigureCount> figures{};
    std::optional<int> runPeriodDays;
};

// Bounds of what one run may hold.
inline constexpr std::size_t MaxRunZones = 10000;
inline constexpr std::size_t MaxRunRows = 1000000;

// Reads the figures of the zones named (all zones when none are), per m² of
// their floor area. Throws RunFileError when the run lacks a table the
// figures need, a zone named is not in the run, a figure's unit is not the
// one expected, or the zones' floor area is not above 0.
RunReading readRunFigures(RunDatabase& run, const std::vector<std::string>& zoneNames);

// How a rule is told in the dataset's source lines.
std::string ruleText(RunFigure figure, FigureRule rule);

}  // namespace vitrana::import
