#pragma once

#include "core/selection/BuildingInputs.h"
#include "core/selection/Criteria.h"

#include <optional>
#include <span>
#include <vector>

namespace vitrana {

// Whether a criterion adds up over a building's elevations and ranks: every
// one that ranks but the peaks, which are never added up.
bool addsUpOverBuilding(const Criterion& criterion);

// A total of a building that its dataset does not hold, worked out
// elsewhere (a whole-life appraisal's): what each option adds to it at
// each elevation. The totals are the sums of the parts.
struct AddedTotal {
    // Of LifeCriteria, or any criterion whose key no dataset uses; its
    // adding-up rule is not read.
    Criterion criterion;
    // By elevation, then by option row (the dataset's option numbers,
    // ascending).
    std::vector<double> parts;
};

// What each option of a dataset adds to each of a building's totals, and
// the fixed bounds its totals are scaled between: the worst and best single
// system of the whole dataset at the building's elevations. Worked out once
// for a building; the dataset and the building must outlive it.
class BuildingFigures {
public:
    BuildingFigures(const FacadeDataset& dataset, const BuildingInputs& building);
    // With added totals after the dataset's, in the order given.
    BuildingFigures(const FacadeDataset& dataset, const BuildingInputs& building, std::vector<AddedTotal> added);

    const FacadeDataset& dataset() const { return m_dataset; }
    const BuildingInputs& building() const { return m_building; }
    std::size_t elevationCount() const { return m_building.elevations.size(); }
    // The criteria in use that add up, in the order of the criteria in use,
    // then the added totals'; totals follow this order.
    std::span<const Criterion> criteria() const { return m_criteria; }
    std::optional<std::size_t> criterionIndex(CriterionId id) const;
    // The rows follow the dataset's option numbers, ascending.
    std::size_t row(int option) const;
    int option(std::size_t row) const { return m_options[row]; }
    std::size_t optionCount() const { return m_options.size(); }

    // The building's totals of one option row per elevation: façade-area
    // and floor-area sums, and means weighted by floor area.
    std::vector<double> totals(std::span<const std::size_t> rows) const;
    // The totals of one option on every elevation, worked out as totals()
    // does.
    std::span<const double> singleTotals(std::size_t row) const;
    // £/yr to heat and cool for these totals, given the building's energy
    // prices and the annual demands among the criteria.
    std::optional<double> runningCost(std::span<const double> totals) const;

    // A total scaled by the fixed bounds: 0 at the worst single system, 1
    // at the best, beyond either for a mixed system that passes them; 1
    // for everyone when every single system totals the same.
    double normalised(std::size_t criterion, double total) const;
    // How much the scaled figure of criterion k grows with what the option
    // of a row brings to its total at elevation e: the part of a mixed
    // system's score that elevation decides.
    double scaledPart(std::size_t e, std::size_t k, std::size_t row) const;

private:
    double part(std::size_t e, std::size_t k, std::size_t row) const;
    bool isMean(std::size_t k) const { return k < m_heldCount && m_criteria[k].addingUp == AddingUp::Mean; }

    const FacadeDataset& m_dataset;
    const BuildingInputs& m_building;
    std::vector<Criterion> m_criteria;
    std::vector<int> m_options;
    double m_floorArea = 0.0;
    // The figures by orientation code - 1, then criterion, then row; only
    // for the orientations the building has.
    std::vector<std::vector<double>> m_figures;
    // Per elevation and criterion: the area each figure is multiplied by.
    std::vector<double> m_factors;
    // Per row, one total per criterion.
    std::vector<double> m_singleTotals;
    std::vector<double> m_low;
    std::vector<double> m_high;
    // The criteria the dataset holds, the first of m_criteria; the parts of
    // the added ones, by added criterion, elevation and row.
    std::size_t m_heldCount = 0;
    std::vector<std::vector<double>> m_addedParts;
};

}  // namespace vitrana
