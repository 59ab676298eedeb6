#pragma once

#include "Catalogue.h"
#include "Figures.h"
#include "Tables.h"

#include <cstdint>

namespace vitrana {

// The ten tables of façade figures. A new dataset holds zeros; the ten
// loaders fill one table each from the compiled-in figures, and running a
// loader again rebuilds the same table. Readers use the tables by name.
class FacadeDataset {
public:
    // A dataset with all ten tables loaded, in the usual load order.
    static FacadeDataset loaded();

    void loadAll();

    void load_peakheating();
    void Load_PeakCooling();
    void Load_PeakSolar();
    void Load_AnnualHeating();
    void Load_AnnualCooling();
    void Load_DaylightFactors();
    void Load_GlzTypes();
    void Load_GlzShding();
    void Load_FacCost();
    void Load_CostIndex();

    OrientationTable PeakHeating;         // W/m² floor area
    OrientationTable PeakCooling;         // W/m² floor area
    OrientationTable PeakSolar;           // W/m² floor area
    OrientationTable AnnualHeating;       // kWh/m² floor area
    OrientationTable AnnualCooling;       // kWh/m² floor area
    OptionTable<double> DaylightFactors;  // per cent
    OptionTable<std::int16_t> GlzTypes;   // glazing type code 1..4
    OptionTable<std::int16_t> GlzShding;  // 1 without, 2 with a shading device
    OptionTable<std::int16_t> FacCost;    // £/m² façade area
    OptionTable<std::int16_t> CostIndex;  // base 100 = benchmark option

private:
    static void fill(OrientationTable& table, const OrientationFigures& figures);
    template <typename T, typename Field> static void fill(OptionTable<T>& table, Field CatalogueEntry::*field);
};

}  // namespace vitrana
