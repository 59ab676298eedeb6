/*
 * Multiplies a dataset's per-area figures by a building's areas to get its totals, and scales
 * those totals for ranking. The constructor does the reading: it tables the figures of each
 * orientation in use, then totals every single system to fix the low and high bounds. Later calls
 * work from these tables through part(), which totals() sums and scaledPart() scales. Criteria the
 * dataset holds come first and added ones after, with m_heldCount marking the split.
 */
#include "core/selection/BuildingFigures.h"

#include <algorithm>
#include <cassert>

namespace vitrana {
namespace {

// A mean takes the floor-area branch too, as totals() divides by the whole floor area afterwards.
double areaOf(const Elevation& elevation, AddingUp rule)
{
    return rule == AddingUp::PerFacadeArea ? elevation.facadeArea : elevation.floorArea;
}

std::optional<std::size_t> indexOf(std::span<const Criterion> criteria, CriterionId id)
{
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        if (criterionId(criteria[k]) == id)
            return k;
    }
    return std::nullopt;
}

}  // namespace

bool addsUpOverBuilding(const Criterion& criterion) { return criterion.ranks && criterion.addingUp != AddingUp::Peak; }

BuildingFigures::BuildingFigures(const FacadeDataset& dataset, const BuildingInputs& building)
    : BuildingFigures(dataset, building, {})
{
}

BuildingFigures::BuildingFigures(const FacadeDataset& dataset, const BuildingInputs& building,
                                 std::vector<AddedTotal> added)
    : m_dataset(dataset), m_building(building),
      m_options(dataset.optionNumbers().begin(), dataset.optionNumbers().end()), m_figures(OrientationCount)
{
    for (const Criterion& c : criteriaInUse(dataset)) {
        if (addsUpOverBuilding(c))
            m_criteria.push_back(c);
    }
    m_heldCount = m_criteria.size();
    const std::size_t n = m_options.size();
    for (AddedTotal& total : added) {
        assert(total.parts.size() == n * building.elevations.size());
        m_criteria.push_back(total.criterion);
        m_addedParts.push_back(std::move(total.parts));
    }
    const std::size_t k = m_criteria.size();
    for (const Elevation& e : building.elevations) {
        m_floorArea += e.floorArea;
        for (std::size_t c = 0; c < m_heldCount; ++c)
            m_factors.push_back(areaOf(e, m_criteria[c].addingUp));
        // Elevations facing the same way share one table, so only the first fills it. The factors
        // are pushed before this test because each elevation needs its own areas.
        std::vector<double>& figures = m_figures[static_cast<std::size_t>(e.orientation - 1)];
        if (!figures.empty())
            continue;
        figures.reserve(n * m_heldCount);
        // Rows run fastest: with 3 options, criterion 1 of row 2 is at 1 * 3 + 2 = 5, where part()
        // looks for it.
        for (std::size_t c = 0; c < m_heldCount; ++c) {
            for (int option : m_options)
                figures.push_back(m_criteria[c].valueOf(dataset, option, e.orientation));
        }
    }
    m_singleTotals.reserve(n * k);
    m_low.assign(k, 0.0);
    m_high.assign(k, 0.0);
    std::vector<std::size_t> rows(building.elevations.size());
    for (std::size_t r = 0; r < n; ++r) {
        std::fill(rows.begin(), rows.end(), r);
        // totals() can run here only because the figures, factors, floor area and added parts are
        // already filled.
        const std::vector<double> totals = this->totals(rows);
        for (std::size_t c = 0; c < k; ++c) {
            // The first row seeds both bounds, or the initial 0.0 would pass for a total.
            m_low[c] = r == 0 ? totals[c] : std::min(m_low[c], totals[c]);
            m_high[c] = r == 0 ? totals[c] : std::max(m_high[c], totals[c]);
        }
        m_singleTotals.insert(m_singleTotals.end(), totals.begin(), totals.end());
    }
}

std::optional<std::size_t> BuildingFigures::criterionIndex(CriterionId id) const { return indexOf(m_criteria, id); }

std::size_t BuildingFigures::row(int option) const
{
    const auto at = std::lower_bound(m_options.begin(), m_options.end(), option);
    assert(at != m_options.end() && *at == option);
    return static_cast<std::size_t>(at - m_options.begin());
}

double BuildingFigures::part(std::size_t e, std::size_t k, std::size_t row) const
{
    // Added parts are already amounts for the elevation, so no area multiplies them.
    if (k >= m_heldCount)
        return m_addedParts[k - m_heldCount][e * m_options.size() + row];
    const std::size_t orientation = static_cast<std::size_t>(m_building.elevations[e].orientation - 1);
    return m_figures[orientation][k * m_options.size() + row] * m_factors[e * m_heldCount + k];
}

std::vector<double> BuildingFigures::totals(std::span<const std::size_t> rows) const
{
    assert(rows.size() == m_building.elevations.size());
    std::vector<double> totals(m_criteria.size(), 0.0);
    for (std::size_t k = 0; k < m_criteria.size(); ++k) {
        for (std::size_t e = 0; e < rows.size(); ++e)
            totals[k] += part(e, k, rows[e]);
        // 2% over 100 m² and 4% over 300 m² sum to 1400, which over 400 m² gives 3.5%.
        if (isMean(k))
            totals[k] /= m_floorArea;
    }
    return totals;
}

std::span<const double> BuildingFigures::singleTotals(std::size_t row) const
{
    return {m_singleTotals.data() + row * m_criteria.size(), m_criteria.size()};
}

std::optional<double> BuildingFigures::runningCost(std::span<const double> totals) const
{
    const std::optional<std::size_t> heating = criterionIndex(CriterionId::AnnualHeating);
    const std::optional<std::size_t> cooling = criterionIndex(CriterionId::AnnualCooling);
    if (!m_building.energy || !heating || !cooling)
        return std::nullopt;
    const EnergyPrices& e = *m_building.energy;
    // 10,000 kWh of heating at £0.10 and efficiency 0.8 costs 10,000 * 0.10 / 0.8 = £1,250.
    return totals[*heating] * e.heatPrice / e.heatEfficiency + totals[*cooling] * e.coolPrice / e.coolCop;
}

double BuildingFigures::normalised(std::size_t k, double total) const
{
    const double span = m_high[k] - m_low[k];
    if (span == 0.0)
        return 1.0;
    // With bounds 100 and 300 and lower better, 100 gives 1, 300 gives 0 and 80 gives 1.1.
    return m_criteria[k].lowerIsBetter() ? (m_low[k] + span - total) / span : (total - m_low[k]) / span;
}

// Summed over the elevations, these differ from normalised() by a constant that no choice of
// options changes, so the best weighted part at each elevation gives the best weighted score
// overall.
double BuildingFigures::scaledPart(std::size_t e, std::size_t k, std::size_t row) const
{
    const double span = m_high[k] - m_low[k];
    if (span == 0.0)
        return 0.0;
    const double total = isMean(k) ? part(e, k, row) / m_floorArea : part(e, k, row);
    return (m_criteria[k].lowerIsBetter() ? -total : total) / span;
}

}  // namespace vitrana
