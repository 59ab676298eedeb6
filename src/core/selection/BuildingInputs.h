#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/ElevationBrief.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrana {

// One elevation of a building: its name, orientation code (1..8), glazed
// façade area and the floor area it serves, both in m², and its own brief
// when it has one.
struct Elevation {
    std::string name;
    int orientation = 1;
    double facadeArea = 0.0;
    double floorArea = 0.0;
    std::optional<ElevationBrief> brief = std::nullopt;

    bool operator==(const Elevation&) const = default;
};

// Energy prices (£/kWh) and the efficiencies of the plant that turn annual
// demands into running costs: heating efficiency and cooling coefficient
// of performance.
struct EnergyPrices {
    double heatPrice = 0.0;
    double heatEfficiency = 1.0;
    double coolPrice = 0.0;
    double coolCop = 1.0;

    bool operator==(const EnergyPrices&) const = default;
};

inline constexpr int MaxElevations = 16;

// The totals over a building's life an appraisal gives, by which its
// systems may be ordered too.
enum class LifeMeasure { WholeLifeCarbon, LifeCycleCost };

// A whole building as the user describes it: 1..16 elevations, the total
// that orders its systems (cost, annual heating, cooling or total, or the
// daylight factor, or a total over its life) and, optionally, energy
// prices.
struct BuildingInputs {
    std::vector<Elevation> elevations;
    CriterionId by = CriterionId::Cost;
    std::optional<EnergyPrices> energy;
    // When set, orders the systems and chooses each elevation's best
    // instead of `by`; an appraisal works it out.
    std::optional<LifeMeasure> byLife = std::nullopt;
    // The key of a dataset's own criterion (as weights spell it,
    // "embodied_carbon") that orders the systems instead of `by`, kept by
    // name: with a dataset that lacks it, `by` orders them.
    std::string byOwn = std::string();

    bool operator==(const BuildingInputs&) const = default;
};

}  // namespace vitrana
