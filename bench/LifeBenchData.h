// What the whole-life benchmarks share: the generated dataset with life
// columns, a building of 16 elevations, and inputs of a grid that
// decarbonises.
#pragma once

#include "GeneratedDataset.h"
#include "core/appraisal/AppraisalInputs.h"
#include "core/selection/BuildingInputs.h"

#include <string>
#include <string_view>

namespace vitrana::bench {

// The generated dataset with embodied and end-of-life carbon, service
// lives of 15 to 60 years and maintenance, varying by option.
inline std::string lifeDatasetCsv(int optionCount)
{
    const std::string base = generatedDatasetCsv(optionCount);
    std::string text;
    std::size_t start = 0;
    for (std::size_t end; (end = base.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(base.data() + start, end - start);
        text += line;
        if (start == 0) {
            text += ",embodied_carbon,end_of_life_carbon,service_life,maintenance_cost\n";
            continue;
        }
        const int option = std::stoi(std::string(line.substr(0, line.find(','))));
        text += "," + std::to_string(60 + option % 90) + "," + std::to_string(3 + option % 7) + ","
                + std::to_string(15 + option % 46) + "," + std::to_string(option % 5) + "\n";
    }
    return text;
}

inline BuildingInputs sixteenElevations()
{
    BuildingInputs building;
    for (int e = 0; e < MaxElevations; ++e)
        building.elevations.push_back({"Elevation", e % OrientationCount + 1, 120.0 + e, 400.0 + 3 * e});
    building.energy = EnergyPrices{0.07, 0.9, 0.25, 3.0};
    return building;
}

// A grid that decarbonises: calendar years from 2027, the Green Book's rates.
inline AppraisalInputs decarbonising()
{
    AppraisalInputs inputs;
    inputs.escalation = 0.01;
    inputs.coolCarbon.path = {{2025, 0.136}, {2035, 0.08}, {2050, 0.03}};
    inputs.startYear = 2027;
    return inputs;
}

}  // namespace vitrana::bench
