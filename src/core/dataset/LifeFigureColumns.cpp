/*
 * Holds the fixed table of life figures and looks columns up in it. A bare field name takes its
 * unit and direction from here.
 */
#include "core/dataset/LifeFigureColumns.h"

#include <string>

namespace vitrana {

const std::array<LifeFigureColumn, LifeFigureCount>& lifeFigureColumns()
{
    // Built once on the first call; the returned reference stays valid until the program ends.
    static const std::array<LifeFigureColumn, LifeFigureCount> columns = {{
        {LifeFigure::EmbodiedCarbon, "embodied_carbon", "kgCO2e/m² façade area", false},
        {LifeFigure::EndOfLifeCarbon, "end_of_life_carbon", "kgCO2e/m² façade area", false},
        {LifeFigure::ServiceLife, "service_life", "years", true},
        {LifeFigure::MaintenanceCost, "maintenance_cost", "£/yr/m² façade area", false},
    }};
    return columns;
}

std::optional<OwnFigure> lifeFigureNamed(std::string_view field)
{
    // The match is exact, case included; any other heading gives nothing.
    for (const LifeFigureColumn& column : lifeFigureColumns()) {
        if (column.field == field)
            return OwnFigure::named(std::string(field), std::string(column.unit), column.higherIsBetter);
    }
    return std::nullopt;
}

}  // namespace vitrana
