#pragma once

#include "core/dataset/LifeFigureColumns.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The key of the energy prices in an appraisal's list of inputs taken as 0.
inline constexpr std::string_view EnergyNotStated = "energy";

// One option's life figures at one orientation: kgCO2e/m² façade area
// embodied (A1–A3) and at end of life (C1–C4), years of service, and
// £/m² façade area of maintenance a year.
struct OptionLife {
    double embodiedCarbon = 0.0;
    double endOfLifeCarbon = 0.0;
    double serviceLife = 0.0;
    double maintenanceCost = 0.0;
};

// Where a dataset keeps its life figures, and what it leaves out.
class LifeColumns {
public:
    explicit LifeColumns(const FacadeDataset& dataset);

    bool states(LifeFigure figure) const { return m_positions[static_cast<std::size_t>(figure)].has_value(); }
    // An option's figures at an orientation: 0 for those the dataset leaves
    // out, the default service life where it states none.
    OptionLife at(int option, int orientation, double defaultServiceLife) const;
    // The inputs taken as 0: the figures left out but the service life,
    // then "energy" without energy prices.
    std::vector<std::string> notStated(bool energyGiven) const;

private:
    double figure(LifeFigure figure, int option, int orientation, double fallback) const;

    const FacadeDataset& m_dataset;
    std::array<std::optional<std::size_t>, LifeFigureCount> m_positions{};
};

}  // namespace vitrana
