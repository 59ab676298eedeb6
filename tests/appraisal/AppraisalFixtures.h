#pragma once

#include "core/appraisal/Appraisal.h"
#include "core/dataset/LifeFigureColumns.h"

#include <optional>
#include <vector>

namespace vitrana::testing {

// An option's figures for an appraisal, the same at every orientation but
// the annual demands, given for North (code 1) and South (code 5).
struct LifeOption {
    int number = 1;
    double cost = 0.0;
    double heatNorth = 0.0, heatSouth = 0.0;
    double coolNorth = 0.0, coolSouth = 0.0;
    double embodied = 0.0, endOfLife = 0.0, serviceLife = 30.0, maintenance = 0.0;
};

inline OrientationRow northSouth(double north, double south)
{
    OrientationRow row{};
    row.fill(north);
    row[4] = south;
    return row;
}

inline OrientationRow everywhere(double value)
{
    OrientationRow row{};
    row.fill(value);
    return row;
}

// A dataset of the options with the life figures asked for as columns of
// its own, the first option the benchmark.
inline FacadeDataset lifeDataset(const std::vector<LifeOption>& options, const std::vector<LifeFigure>& stated)
{
    std::vector<OwnFigure> own;
    for (LifeFigure figure : stated)
        own.push_back(*lifeFigureNamed(lifeFigureColumns()[static_cast<std::size_t>(figure)].field));
    std::vector<OptionRecord> records;
    for (const LifeOption& o : options) {
        OptionRecord r;
        r.number = o.number;
        r.name = "Option " + std::to_string(o.number);
        r.cost = o.cost;
        r.costIndex = 100;
        r.annualHeating = northSouth(o.heatNorth, o.heatSouth);
        r.annualCooling = northSouth(o.coolNorth, o.coolSouth);
        const double values[] = {o.embodied, o.endOfLife, o.serviceLife, o.maintenance};
        for (LifeFigure figure : stated)
            r.own.push_back(everywhere(values[static_cast<std::size_t>(figure)]));
        records.push_back(std::move(r));
    }
    return FacadeDataset::fromRecords(std::move(records), {"Double"}, options.front().number, std::move(own));
}

inline const std::vector<LifeFigure> AllLifeFigures = {LifeFigure::EmbodiedCarbon, LifeFigure::EndOfLifeCarbon,
                                                       LifeFigure::ServiceLife, LifeFigure::MaintenanceCost};

// The fixture worked by hand in AppraisalFixtureTest.cpp.
// Option 1, the benchmark: £300/m², embodied 60, end of life 5 kgCO2e/m²,
// 40 years, £1/m² of maintenance a year; heating 50 North, 20 South,
// cooling 10 North, 30 South (kWh/m² floor area).
// Option 2: £350/m², embodied 100, end of life 10, 25 years, £2/m² a year;
// heating 30 and 10, cooling 5 and 20.
inline constexpr LifeOption Benchmark{1, 300, 50, 20, 10, 30, 60, 5, 40, 1};
inline constexpr LifeOption Better{2, 350, 30, 10, 5, 20, 100, 10, 25, 2};

// North: 100 m² of façade serving 200 m² of floor; South: 50 and 100. Heat
// at £0.1/kWh through a 0.5 efficient plant, cooling at £0.2/kWh with a
// COP of 2.
inline BuildingInputs twoElevations()
{
    return {{{"North", 1, 100, 200}, {"South", 5, 50, 100}}, CriterionId::Cost, EnergyPrices{0.1, 0.5, 0.2, 2}};
}

// 60 years undiscounted, heating 0.2 and cooling 0.1 kgCO2e/kWh.
inline AppraisalInputs plainInputs()
{
    AppraisalInputs inputs;
    inputs.discount = Discount::fixedRate(0.0);
    inputs.heatCarbon = CarbonFactor::fixed(0.2);
    inputs.coolCarbon = CarbonFactor::fixed(0.1);
    return inputs;
}

}  // namespace vitrana::testing
