// The dataset of the command line's whole-life tests, worked by hand in
// tests/appraisal/AppraisalFixtureTest.cpp.
#pragma once

#include "core/dataset/Options.h"
#include "core/project/Sha256.h"

#include <string>

// Option 1, the benchmark: £300/m², heating 50 kWh/m² of floor (20 facing
// South), cooling 10 (30), embodied 60 and end of life 5 kgCO2e/m², 40
// years, £1/m² of maintenance a year. Option 2: £350/m², heating 30 (10),
// cooling 5 (20), embodied 100, end of life 10, 25 years, £2/m² a year.
inline std::string lifeDataset()
{
    std::string text = "option,name,orientation,cost,annual_heating,annual_cooling,embodied_carbon,"
                       "end_of_life_carbon,service_life,maintenance_cost\n";
    for (int o = 1; o <= 8; ++o) {
        const bool south = o == 5;
        const std::string name = std::string(vitrana::orientationName(o));
        text += "1,Benchmark," + name + ",300," + (south ? "20,30" : "50,10") + ",60,5,40,1\n";
        text += "2,Better," + name + ",350," + (south ? "10,20" : "30,5") + ",100,10,25,2\n";
    }
    return text;
}

// A project of the dataset saved at datasetPath: North alone (100 m² of
// façade, 200 of floor), no energy prices, ordered by a total (a field:
// "cost", "life_cycle_cost"), and an appraisal of its own: 20 years
// undiscounted, heating on a path from 0.2 to 0.1 kgCO2e/kWh in year 11,
// cooling free. The weights, when given, as the file spells them: a JSON
// object's text.
inline std::string lifeProject(const std::string& datasetPath, const std::string& by,
                               const std::string& weights = std::string())
{
    return R"({"format": "vitrana-project", "version": "1.0", "dataset": {"path": ")" + datasetPath
           + R"(", "sha256": ")" + vitrana::sha256Hex(lifeDataset()) + R"("},)"
           + (weights.empty() ? std::string() : R"( "weights": )" + weights + ",")
           + R"( "building": {"elevations": [{"name": "North", "orientation": "North", "facade_area": 100, )"
           + R"("floor_area": 200}], "by": ")" + by + R"("},)"
           + R"( "appraisal": {"period": 20, "discount": 0, "heat_carbon": [{"year": 1, "factor": 0.2}, )"
           + R"({"year": 11, "factor": 0.1}], "cool_carbon": 0}})";
}
