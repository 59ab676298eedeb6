/*
 * Fills the dataset's ten tables from the compiled-in figures. Each loader passes its table and
 * its source to one of two fill overloads: one copies a grid of options by orientations, the other
 * copies a single field out of every catalogue line. No loader reads what another has written, so
 * their order does not affect the result.
 */
#include "FacadeDataset.h"

namespace vitrana {

FacadeDataset FacadeDataset::loaded()
{
    FacadeDataset dataset;
    dataset.loadAll();
    return dataset;
}

void FacadeDataset::loadAll()
{
    load_peakheating();
    Load_PeakCooling();
    Load_PeakSolar();
    Load_AnnualHeating();
    Load_AnnualCooling();
    Load_DaylightFactors();
    Load_GlzTypes();
    Load_GlzShding();
    Load_FacCost();
    Load_CostIndex();
}

void FacadeDataset::fill(OrientationTable& table, const OrientationFigures& figures)
{
    for (int option = 1; option <= OptionCount; ++option) {
        // Options and codes count from 1 but the arrays from 0: option 3 at code 2 comes from
        // figures[2][1].
        const OrientationRow& row = figures[static_cast<std::size_t>(option - 1)];
        for (int code = 1; code <= OrientationCount; ++code)
            table.set(option, code, row[static_cast<std::size_t>(code - 1)]);
    }
}

// The member pointer chooses the catalogue field; its type is deduced apart from T, and the cast
// converts between the two.
template <typename T, typename Field> void FacadeDataset::fill(OptionTable<T>& table, Field CatalogueEntry::*field)
{
    for (int option = 1; option <= OptionCount; ++option)
        table.set(option, static_cast<T>(catalogueEntry(option).*field));
}

void FacadeDataset::load_peakheating() { fill(PeakHeating, peakHeatingFigures()); }
void FacadeDataset::Load_PeakCooling() { fill(PeakCooling, peakCoolingFigures()); }
void FacadeDataset::Load_PeakSolar() { fill(PeakSolar, peakSolarFigures()); }
void FacadeDataset::Load_AnnualHeating() { fill(AnnualHeating, annualHeatingFigures()); }
void FacadeDataset::Load_AnnualCooling() { fill(AnnualCooling, annualCoolingFigures()); }
void FacadeDataset::Load_DaylightFactors() { fill(DaylightFactors, &CatalogueEntry::daylightFactor); }
void FacadeDataset::Load_GlzTypes() { fill(GlzTypes, &CatalogueEntry::glazingType); }
void FacadeDataset::Load_GlzShding() { fill(GlzShding, &CatalogueEntry::shading); }
void FacadeDataset::Load_FacCost() { fill(FacCost, &CatalogueEntry::cost); }
void FacadeDataset::Load_CostIndex() { fill(CostIndex, &CatalogueEntry::costIndex); }

}  // namespace vitrana
