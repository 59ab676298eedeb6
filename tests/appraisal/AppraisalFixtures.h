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

}  // namespace vitrana::testing
