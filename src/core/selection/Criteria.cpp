/*
 * Holds the tables of built-in and life criteria and converts between a criterion and its id. An
 * id is a position: a row of the catalogue, a row of the life table counted from WholeLifeCarbon,
 * or one of a dataset's own figures counted from OwnCriterionIds. criteriaInUse() joins the
 * built-in rows a dataset holds with its own figures, and storedCriteria() narrows that list. The
 * lookups by id and key search whatever list they are given.
 */
#include "core/selection/Criteria.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vitrana {

namespace {

// True only when the dataset holds every figure named, so the annual total needs both heating and
// cooling.
template <BuiltInFigure... figures> bool holdsAll(const FacadeDataset& d) { return (d.holds(figures) && ...); }

}  // namespace

// The order of the rows is part of their meaning: criterion() indexes this table by the id's value
// and criterionId() returns a row's position, so a row moved or inserted must be matched in
// CriterionId. The annual total is summed from the two demands on each read. The last three rows
// ignore the orientation they are handed, so they give the same figure on every elevation.
const std::array<Criterion, 9> CriterionCatalogue = {{
    {"peak-heating", "peak_heating", "Peak heating", "W/m² floor area", Better::Lower, 1, true, true, true,
     AddingUp::Peak, [](const FacadeDataset& d, int option, int o) { return d.PeakHeating(option, o); },
     holdsAll<BuiltInFigure::PeakHeating>},
    {"peak-cooling", "peak_cooling", "Peak cooling", "W/m² floor area", Better::Lower, 1, true, true, true,
     AddingUp::Peak, [](const FacadeDataset& d, int option, int o) { return d.PeakCooling(option, o); },
     holdsAll<BuiltInFigure::PeakCooling>},
    {"peak-solar", "peak_solar", "Peak solar gain", "W/m² floor area", Better::Lower, 1, true, true, true,
     AddingUp::Peak, [](const FacadeDataset& d, int option, int o) { return d.PeakSolar(option, o); },
     holdsAll<BuiltInFigure::PeakSolar>},
    {"annual-heating", "annual_heating", "Annual heating", "kWh/m² floor area", Better::Lower, 1, true, true, true,
     AddingUp::PerFloorArea, [](const FacadeDataset& d, int option, int o) { return d.AnnualHeating(option, o); },
     holdsAll<BuiltInFigure::AnnualHeating>},
    {"annual-cooling", "annual_cooling", "Annual cooling", "kWh/m² floor area", Better::Lower, 1, true, true, true,
     AddingUp::PerFloorArea, [](const FacadeDataset& d, int option, int o) { return d.AnnualCooling(option, o); },
     holdsAll<BuiltInFigure::AnnualCooling>},
    {"annual-total", "annual_total", "Annual total", "kWh/m² floor area", Better::Lower, 1, true, true, false,
     AddingUp::PerFloorArea,
     [](const FacadeDataset& d, int option, int o) { return d.AnnualHeating(option, o) + d.AnnualCooling(option, o); },
     holdsAll<BuiltInFigure::AnnualHeating, BuiltInFigure::AnnualCooling>},
    {"daylight", "daylight_factor", "Daylight factor", "%", Better::Higher, 2, false, true, true, AddingUp::Mean,
     [](const FacadeDataset& d, int option, int) { return d.DaylightFactors(option); },
     holdsAll<BuiltInFigure::DaylightFactor>},
    {"cost", "cost", "Façade cost", "£/m² façade area", Better::Lower, 0, false, true, true, AddingUp::PerFacadeArea,
     [](const FacadeDataset& d, int option, int) { return d.FacCost(option); }, holdsAll<BuiltInFigure::Cost>},
    {"cost-index", "cost_index", "Cost index", "benchmark = 100", Better::Lower, 0, false, false, true, AddingUp::Mean,
     [](const FacadeDataset& d, int option, int) { return d.CostIndex(option); }, holdsAll<BuiltInFigure::CostIndex>},
}};

// A life total is worked out by an appraisal, never read from a dataset.
const std::array<Criterion, 2> LifeCriteria = {{
    {"whole-life-carbon", "whole_life_carbon", "Whole-life carbon", "kgCO2e", Better::Lower, 0, false, true, false,
     AddingUp::PerFacadeArea, [](const FacadeDataset&, int, int) { return std::numeric_limits<double>::quiet_NaN(); },
     [](const FacadeDataset&) { return false; }},
    {"life-cycle-cost", "life_cycle_cost", "Life-cycle cost", "£ present value", Better::Lower, 0, false, true, false,
     AddingUp::PerFacadeArea, [](const FacadeDataset&, int, int) { return std::numeric_limits<double>::quiet_NaN(); },
     [](const FacadeDataset&) { return false; }},
}};

const Criterion& criterion(CriterionId id)
{
    // Life ids are tested first because they index their own table: WholeLifeCarbon gives 0 and
    // the id one above it gives 1.
    if (isLifeCriterionId(id))
        return LifeCriteria[static_cast<std::size_t>(static_cast<int>(id)
                                                     - static_cast<int>(CriterionId::WholeLifeCarbon))];
    // at() throws for an id beyond the catalogue instead of reading past its end.
    return CriterionCatalogue.at(static_cast<std::size_t>(id));
}

CriterionId criterionId(const Criterion& c)
{
    // A dataset's own criterion is in neither table, so its id comes from the position it carries.
    if (c.isOwn())
        return ownCriterionId(static_cast<std::size_t>(c.ownFigure));
    if (const auto life = std::find(LifeCriteria.begin(), LifeCriteria.end(), c); life != LifeCriteria.end())
        return static_cast<CriterionId>(static_cast<int>(CriterionId::WholeLifeCarbon) + (life - LifeCriteria.begin()));
    // A criterion found in neither table ends up with the value 9, the size of the catalogue,
    // which is no row's id.
    const auto row = std::find(CriterionCatalogue.begin(), CriterionCatalogue.end(), c);
    return static_cast<CriterionId>(row - CriterionCatalogue.begin());
}

// Gives a copy, so the result does not depend on the list staying alive; an empty list gives none.
std::optional<Criterion> criterionById(std::span<const Criterion> criteria, CriterionId id)
{
    const auto found =
        std::find_if(criteria.begin(), criteria.end(), [id](const Criterion& c) { return criterionId(c) == id; });
    if (found == criteria.end())
        return std::nullopt;
    return *found;
}

Criterion criterionIn(const FacadeDataset& dataset, CriterionId id)
{
    // Table rows come back as they stand, so the cost keeps the catalogue's unit here;
    // criteriaInUse() is what puts in the dataset's currency.
    if (!isOwnCriterionId(id))
        return criterion(id);
    // The id OwnCriterionIds + 2 means the own figure at position 2, and at() throws if the
    // dataset has fewer than three.
    const std::size_t position = static_cast<std::size_t>(static_cast<int>(id) - OwnCriterionIds);
    const OwnFigure& own = dataset.ownFigures().at(position);
    const Better better = own.higherIsBetter ? Better::Higher : Better::Lower;
    // The two nulls stand where the table rows have their reading function and their test of the
    // dataset. Code that would call inDataset must therefore ask isOwn() first, as datasetHas()
    // does. The position goes last and is what criterionId() turns back into the id.
    return Criterion{own.key,
                     own.field,
                     own.label,
                     own.unit,
                     better,
                     2,
                     true,
                     true,
                     true,
                     own.addingUp,
                     nullptr,
                     nullptr,
                     static_cast<int>(position)};
}

bool datasetHas(const FacadeDataset& dataset, const Criterion& c)
{
    // An own criterion is matched by position alone, not by key: position 2 is held when the
    // dataset has at least three own figures.
    if (c.isOwn())
        return static_cast<std::size_t>(c.ownFigure) < dataset.ownFigures().size();
    return c.inDataset(dataset);
}

// The order matters to callers: catalogue rows first, then the dataset's own figures in their
// order, and BuildingFigures lays out its totals the same way. Life criteria are not in the
// catalogue, so they do not appear here.
std::vector<Criterion> criteriaInUse(const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria;
    for (const Criterion& row : CriterionCatalogue) {
        if (row.inDataset(dataset))
            criteria.push_back(row);
    }
    // The cost is in the dataset's currency.
    for (Criterion& c : criteria) {
        // The unit is changed on the copy in this list; the catalogue is constant and shared by
        // all datasets.
        if (c == criterion(CriterionId::Cost))
            c.unit = dataset.costUnit();
    }
    for (std::size_t i = 0; i < dataset.ownFigures().size(); ++i)
        criteria.push_back(criterionIn(dataset, ownCriterionId(i)));
    return criteria;
}

std::string criterionKeyList(std::span<const Criterion> criteria)
{
    std::string list;
    // The separator goes before each key but the first, giving "cost, daylight" for two and an
    // empty string for none.
    for (const Criterion& c : criteria)
        list += (list.empty() ? "" : ", ") + std::string(c.key);
    return list;
}

std::vector<Criterion> storedCriteria(const FacadeDataset& dataset, bool byOrientation)
{
    std::vector<Criterion> criteria = criteriaInUse(dataset);
    // Both flags must match, so a caller that wants every stored criterion asks twice, once for
    // each value of byOrientation. The order in use is kept.
    std::erase_if(criteria,
                  [byOrientation](const Criterion& c) { return !c.stored || c.byOrientation != byOrientation; });
    return criteria;
}

std::vector<Criterion> rankingCriteria(std::span<const Criterion> inUse)
{
    // Works on a copy, as the span gives read-only access to the caller's list.
    std::vector<Criterion> criteria(inUse.begin(), inUse.end());
    std::erase_if(criteria, [](const Criterion& c) { return !c.ranks; });
    return criteria;
}

// The key must match exactly, case included; the first match is returned as a copy.
std::optional<Criterion> criterionByKey(std::span<const Criterion> criteria, std::string_view key)
{
    const auto found =
        std::find_if(criteria.begin(), criteria.end(), [key](const Criterion& c) { return c.key == key; });
    if (found == criteria.end())
        return std::nullopt;
    return *found;
}

std::string criterionUnit(const Criterion& c, const FacadeDataset& dataset)
{
    // The cost index is relative to a benchmark that varies by dataset: with benchmark option 12
    // the unit reads "option 12 = 100".
    if (c == criterion(CriterionId::CostIndex))
        return "option " + std::to_string(dataset.benchmarkOption()) + " = 100";
    return std::string(c.unit);
}

std::size_t thresholdPosition(CriterionId id)
{
    const auto found = std::find_if(ThresholdCriteria.begin(), ThresholdCriteria.end(),
                                    [id](const ThresholdCriterion& t) { return t.id == id; });
    // Unlike the lookups above, this throws when nothing is found: the caller must pass an id that
    // has a threshold.
    if (found == ThresholdCriteria.end())
        throw std::out_of_range("not a threshold criterion");
    return static_cast<std::size_t>(found - ThresholdCriteria.begin());
}

}  // namespace vitrana
