/*
 * Finds each life figure's place among a dataset's own figures once, at construction, so that
 * reading an option's figures afterwards is an access by position and not a search by name.
 */
#include "core/appraisal/LifeFigures.h"

#include <algorithm>

namespace vitrana {

// The dataset is held by reference and must outlive this object.
LifeColumns::LifeColumns(const FacadeDataset& dataset) : m_dataset(dataset)
{
    const std::vector<OwnFigure>& own = dataset.ownFigures();
    for (const LifeFigureColumn& column : lifeFigureColumns()) {
        const auto it = std::ranges::find(own, column.field, &OwnFigure::field);
        // A column the dataset lacks leaves its position empty, which is what states() and
        // figure() test.
        if (it != own.end())
            m_positions[static_cast<std::size_t>(column.figure)] = static_cast<std::size_t>(it - own.begin());
    }
}

double LifeColumns::figure(LifeFigure figure, int option, int orientation, double fallback) const
{
    const std::optional<std::size_t>& position = m_positions[static_cast<std::size_t>(figure)];
    return position ? m_dataset.ownFigure(*position, option, orientation) : fallback;
}

OptionLife LifeColumns::at(int option, int orientation, double defaultServiceLife) const
{
    return {figure(LifeFigure::EmbodiedCarbon, option, orientation, 0.0),
            figure(LifeFigure::EndOfLifeCarbon, option, orientation, 0.0),
            figure(LifeFigure::ServiceLife, option, orientation, defaultServiceLife),
            figure(LifeFigure::MaintenanceCost, option, orientation, 0.0)};
}

std::vector<std::string> LifeColumns::notStated(bool energyGiven) const
{
    std::vector<std::string> keys;
    for (const LifeFigureColumn& column : lifeFigureColumns()) {
        // The service life is left off the list, as at() puts the default in its place and not 0.
        if (column.figure != LifeFigure::ServiceLife && !states(column.figure))
            keys.emplace_back(column.field);
    }
    if (!energyGiven)
        keys.emplace_back(EnergyNotStated);
    return keys;
}

}  // namespace vitrana
