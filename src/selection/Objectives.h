#pragma once

#include "FacadeDataset.h"

#include <array>
#include <optional>
#include <string_view>

namespace vitrana {

// The figures options can be compared by. Loads, demands and cost are better
// when lower; the daylight factor is better when higher.
enum class Objective { PeakHeating, PeakCooling, PeakSolar, AnnualHeating, AnnualCooling, AnnualTotal, Daylight, Cost };
inline constexpr int ObjectiveCount = 8;

inline constexpr std::array<std::string_view, ObjectiveCount> ObjectiveKeys = {
    "peak-heating",   "peak-cooling", "peak-solar", "annual-heating",
    "annual-cooling", "annual-total", "daylight",   "cost"};

// Names and units as a reader sees them ("Annual total", "kWh/m² floor area").
inline constexpr std::array<std::string_view, ObjectiveCount> ObjectiveLabels = {
    "Peak heating",   "Peak cooling", "Peak solar",      "Annual heating",
    "Annual cooling", "Annual total", "Daylight factor", "Cost"};
inline constexpr std::array<std::string_view, ObjectiveCount> ObjectiveUnits = {"W/m² floor area",
                                                                                "W/m² floor area",
                                                                                "W/m² floor area",
                                                                                "kWh/m² floor area",
                                                                                "kWh/m² floor area",
                                                                                "kWh/m² floor area",
                                                                                "%",
                                                                                "£/m² façade area"};

constexpr std::size_t objectiveIndex(Objective objective) { return static_cast<std::size_t>(objective); }
constexpr std::string_view objectiveKey(Objective objective) { return ObjectiveKeys[objectiveIndex(objective)]; }
constexpr std::string_view objectiveLabel(Objective objective) { return ObjectiveLabels[objectiveIndex(objective)]; }
constexpr bool lowerIsBetter(Objective objective) { return objective != Objective::Daylight; }

std::optional<Objective> objectiveNamed(std::string_view key);

// The figure of an option (1..37) at an orientation code (1..8); annual total
// is annual heating plus annual cooling.
double objectiveValue(const FacadeDataset& dataset, Objective objective, int option, int orientation);

}  // namespace vitrana
