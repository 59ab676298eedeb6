/*
 * Works out what façade options add up to over a building whose elevations each have an
 * orientation, a façade area and a floor area. The main path filters the options at each
 * elevation, totals those that pass at every one as single systems and sorts them, then picks an
 * option per elevation and compares that mix with the first single system. One template does the
 * summing for single systems, benchmark and mix alike, so their totals can be subtracted from each
 * other. Other functions describe the totals as columns with units, list the criteria a dataset
 * offers, and tell whether areas, prices and sums are usable.
 */
#include "core/selection/BuildingAssessment.h"

#include "core/selection/FilterRules.h"
#include "core/selection/NumberText.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace vitrana {
namespace {

// What an elevation adds to the total of an own criterion: its figure times
// the façade or floor area, or times the floor area for the mean the caller
// then divides by the building's; nothing for a peak.
double ownShare(const FacadeDataset& d, std::size_t figure, int option, const Elevation& elevation)
{
    const double value = d.ownFigure(figure, option, elevation.orientation);
    // A figure of 2 on an elevation with 100 m² of façade and 300 m² of floor adds 200 per façade
    // area, and 600 per floor area or towards a mean.
    switch (d.ownFigures()[figure].addingUp) {
    case AddingUp::PerFacadeArea: return value * elevation.facadeArea;
    case AddingUp::PerFloorArea:
    case AddingUp::Mean: return value * elevation.floorArea;
    case AddingUp::Peak: break;
    }
    return 0.0;
}

// Adds up the building's totals; choiceAt(e) is the option of elevation e.
template <typename ChoiceAt>
BuildingTotals totalsOf(const FacadeDataset& d, const BuildingInputs& building, ChoiceAt&& choiceAt)
{
    BuildingTotals totals;
    totals.own.assign(d.ownFigures().size(), 0.0);
    double floorArea = 0.0;
    double daylightTimesFloor = 0.0;
    for (std::size_t e = 0; e < building.elevations.size(); ++e) {
        const Elevation& elevation = building.elevations[e];
        const int option = choiceAt(e);
        totals.cost += d.FacCost(option) * elevation.facadeArea;
        totals.annualHeating += d.AnnualHeating(option, elevation.orientation) * elevation.floorArea;
        totals.annualCooling += d.AnnualCooling(option, elevation.orientation) * elevation.floorArea;
        daylightTimesFloor += d.DaylightFactors(option) * elevation.floorArea;
        floorArea += elevation.floorArea;
        for (std::size_t i = 0; i < totals.own.size(); ++i)
            totals.own[i] += ownShare(d, i, option, elevation);
    }
    totals.annualTotal = totals.annualHeating + totals.annualCooling;
    // The divisor is the summed floor area, so the building needs at least one elevation and areas
    // that isValidArea accepts; otherwise this would divide by zero.
    totals.annualTotalPerFloorArea = totals.annualTotal / floorArea;
    // Daylight factors of 2 and 4 over floors of 100 and 300 m² give (200 + 1200) / 400 = 3.5, not
    // the plain mean of 3.
    totals.daylightFactor = daylightTimesFloor / floorArea;
    for (std::size_t i = 0; i < totals.own.size(); ++i) {
        if (d.ownFigures()[i].addingUp == AddingUp::Mean)
            totals.own[i] /= floorArea;
    }
    // Demand divided by efficiency is the energy to buy. Heating of 10000 at a price of 0.10 and
    // an efficiency of 0.8 costs 1250; cooling of 3000 at 0.30 and a COP of 3 costs 300; together
    // 1550. Without prices the running cost stays empty, not 0.
    if (building.energy) {
        const EnergyPrices& e = *building.energy;
        totals.runningCost =
            totals.annualHeating * e.heatPrice / e.heatEfficiency + totals.annualCooling * e.coolPrice / e.coolCop;
    }
    return totals;
}

// Whether a total is better than another for the criterion.
bool better(const Criterion& by, double a, double b) { return by.lowerIsBetter() ? a < b : a > b; }

// One pass flag per option position at each elevation, under its own
// criteria; elevations of one orientation and the same criteria share the
// run.
using ElevationPasses = std::vector<std::vector<std::uint8_t>>;

// The flags are indexed by position in optionNumbers(), not by option number. A single brief
// serves every elevation; with more, briefs[e] belongs to elevation e.
ElevationPasses passesByElevation(const FacadeDataset& d, std::span<const FilterCriteria> briefs,
                                  const BuildingInputs& building)
{
    const std::span<const int> options = d.optionNumbers();
    ElevationPasses passes(building.elevations.size());
    for (std::size_t e = 0; e < passes.size(); ++e) {
        const int orientation = building.elevations[e].orientation;
        const FilterCriteria& criteria = briefs[briefs.size() == 1 ? 0 : e];
        // An empty entry means not worked out yet, which also ends the search at the first match.
        // For elevations facing north, east and north under one brief, the third copies the flags
        // of the first and no filter runs again.
        for (std::size_t earlier = 0; earlier < e && passes[e].empty(); ++earlier) {
            if (building.elevations[earlier].orientation == orientation
                && briefs[briefs.size() == 1 ? 0 : earlier] == criteria)
                passes[e] = passes[earlier];
        }
        if (!passes[e].empty())
            continue;
        const FilterRules rules(criteria);
        passes[e].resize(options.size());
        for (std::size_t i = 0; i < options.size(); ++i)
            passes[e][i] = rules.passes(d, options[i], orientation) ? 1 : 0;
    }
    return passes;
}

// Keeps the dataset's option order, which the stable sort in singleSystems later uses to settle
// ties. With no elevations the test holds for every option.
std::vector<int> passingEverywhere(const FacadeDataset& d, const ElevationPasses& passes)
{
    const std::span<const int> options = d.optionNumbers();
    std::vector<int> passing;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const bool everywhere =
            std::all_of(passes.begin(), passes.end(), [i](const std::vector<std::uint8_t>& at) { return at[i] == 1; });
        if (everywhere)
            passing.push_back(options[i]);
    }
    return passing;
}

// Totals each option as if it covered the whole building. The benchmark option is totalled on the
// same building for the paybacks, whether or not it passes the filter itself.
std::vector<SingleSystem> singleSystems(const FacadeDataset& d, const BuildingInputs& building,
                                        const std::vector<int>& passing, CriterionId order)
{
    const int benchmark = d.benchmarkOption();
    const BuildingTotals benchmarkTotals = totalsOf(d, building, [benchmark](std::size_t) { return benchmark; });
    std::vector<SingleSystem> systems;
    systems.reserve(passing.size());
    for (int option : passing) {
        SingleSystem system{option, totalsOf(d, building, [option](std::size_t) { return option; }), {}, {}};
        system.paybackYears = paybackYears(system.totals, benchmarkTotals);
        system.peaks = elevationPeaks(d, building, option);
        systems.push_back(std::move(system));
    }
    const Criterion by = criterionIn(d, order);
    // A stable sort leaves systems with equal totals in the order of the passing list. The
    // comparison is strict both ways, as the sort requires.
    std::stable_sort(systems.begin(), systems.end(), [&by, id = order](const SingleSystem& a, const SingleSystem& b) {
        return better(by, a.totals.value(id), b.totals.value(id));
    });
    return systems;
}

// The chooser is called only where something passes, so it never gets an empty list. An elevation
// without a passing option gets an empty choice, which keeps the choices in step with the
// building's elevations.
PerElevationChoice perElevationChoice(const FacadeDataset& d, const BuildingInputs& building,
                                      const ElevationPasses& passes, const ElevationChooser& chooser,
                                      const std::vector<SingleSystem>& systems)
{
    const std::span<const int> options = d.optionNumbers();
    PerElevationChoice result;
    std::vector<int> passing;
    for (std::size_t e = 0; e < building.elevations.size(); ++e) {
        const Elevation& elevation = building.elevations[e];
        passing.clear();
        const std::vector<std::uint8_t>& flags = passes[e];
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (flags[i] == 1)
                passing.push_back(options[i]);
        }
        result.choices.push_back(passing.empty() ? std::nullopt : std::optional<int>(chooser(elevation, passing)));
    }
    // One elevation without a choice leaves the totals unset, because the summing below
    // dereferences the choice of each elevation.
    if (std::any_of(result.choices.begin(), result.choices.end(), [](std::optional<int> c) { return !c; }))
        return result;
    result.totals = totalsOf(d, building, [&result](std::size_t e) { return *result.choices[e]; });
    // The systems arrive sorted, so the front one is the best. There may be none even though each
    // elevation has a choice: option 3 may pass only to the north and option 5 only to the south.
    if (!systems.empty())
        result.differenceToBestSingle = difference(*result.totals, systems.front().totals);
    return result;
}

// A key as weights and bounds spell it, with underscores.
std::string underscoredKey(std::string_view key)
{
    // Makes spellings with dashes and with underscores compare equal: "a-b" and "a_b" both become
    // "a_b".
    std::string text(key);
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

// A unit of money in the dataset's currency: "£/yr" is "€/yr" for a
// dataset in euros.
std::string inCurrency(std::string_view unit, const FacadeDataset& dataset)
{
    // The sign takes more than one byte in UTF-8, so the cut below uses the literal's own length
    // and not 1.
    constexpr std::string_view pound = "£";
    if (!unit.starts_with(pound))
        return std::string(unit);
    return dataset.provenance().currency + std::string(unit.substr(pound.size()));
}

// The unit of an own criterion's building total: its unit without the area
// the figure is per, or with the area multiplied in.
std::string ownTotalUnit(const Criterion& c)
{
    const std::string unit(c.unit);
    // A mean of figures is in the same unit as the figures, so nothing is taken off or added.
    if (c.addingUp == AddingUp::Mean)
        return unit;
    // "kgCO2e/m² floor area" becomes "kgCO2e", since multiplying by the area cancels it. A unit
    // with neither ending, such as "kg", becomes "kg·m²".
    for (std::string_view perArea : {std::string_view("/m² façade area"), std::string_view("/m² floor area")}) {
        if (unit.ends_with(perArea))
            return unit.substr(0, unit.size() - perArea.size());
    }
    return unit + "·m²";
}

}  // namespace

namespace {

// The largest figure of any option: at an orientation, or of the option alone.
double largestAt(const FacadeDataset& d, const OrientationTable& figures, int orientation)
{
    // Starting from 0 loses nothing, as no figure is negative, and gives 0 for a dataset without
    // options.
    double largest = 0.0;
    for (int option : d.optionNumbers())
        largest = std::max(largest, figures(option, orientation));
    return largest;
}

double largestOf(const FacadeDataset& d, const OptionTable<double>& figures)
{
    double largest = 0.0;
    for (int option : d.optionNumbers())
        largest = std::max(largest, figures(option));
    return largest;
}

// The totals of a system made of each elevation's largest figures: every
// figure and area is 0 or more, so no choice of options adds up to more.
BuildingTotals largestTotals(const FacadeDataset& d, const BuildingInputs& building)
{
    BuildingTotals totals;
    // Cost and daylight don't depend on the orientation, so one search serves all elevations; the
    // demands are searched again for each.
    const double cost = largestOf(d, d.FacCost);
    const double daylight = largestOf(d, d.DaylightFactors);
    for (const Elevation& elevation : building.elevations) {
        totals.cost += cost * elevation.facadeArea;
        totals.annualHeating += largestAt(d, d.AnnualHeating, elevation.orientation) * elevation.floorArea;
        totals.annualCooling += largestAt(d, d.AnnualCooling, elevation.orientation) * elevation.floorArea;
        // Left as the floor-weighted sum and not divided into a mean, because the sum is the value
        // that can overflow.
        totals.daylightFactor += daylight * elevation.floorArea;
    }
    totals.annualTotal = totals.annualHeating + totals.annualCooling;
    if (building.energy) {
        const EnergyPrices& e = *building.energy;
        totals.runningCost =
            totals.annualHeating * e.heatPrice / e.heatEfficiency + totals.annualCooling * e.coolPrice / e.coolCop;
    }
    return totals;
}

}  // namespace

// Tests one upper bound in place of each combination of options. A double that overflows becomes
// infinite and doesn't return to a finite value in later sums, so checking the end results is
// enough.
std::optional<std::string> buildingSumProblem(const FacadeDataset& dataset, const BuildingInputs& building)
{
    double facade = 0.0;
    double floor = 0.0;
    for (const Elevation& elevation : building.elevations) {
        facade += elevation.facadeArea;
        floor += elevation.floorArea;
    }
    // The areas are checked on their own first, so that the message can tell areas that are too
    // large by themselves from areas too large for the figures.
    if (!std::isfinite(facade) || !std::isfinite(floor))
        return "the elevations' areas add up to more than a number can hold";
    const BuildingTotals largest = largestTotals(dataset, building);
    // The annual total covers heating and cooling, since it can't be finite when either isn't. A
    // building without prices counts as 0 for the running cost and so passes that part.
    const bool finite = std::isfinite(largest.cost) && std::isfinite(largest.annualTotal)
                        && std::isfinite(largest.daylightFactor) && std::isfinite(largest.runningCost.value_or(0.0));
    if (!finite)
        return "an area times the dataset's figures is more than a number can hold";
    return std::nullopt;
}

// NaN and infinity fail the first test. Zero is refused because totals are divided by the summed
// floor area.
bool isValidArea(double area) { return std::isfinite(area) && area > 0.0; }

// Prices only multiply, so 0 is allowed; the efficiencies are divisors, so it isn't.
bool isValidEnergy(const EnergyPrices& energy)
{
    const auto price = [](double p) { return std::isfinite(p) && p >= 0.0; };
    const auto efficiency = [](double e) { return std::isfinite(e) && e > 0.0; };
    return price(energy.heatPrice) && price(energy.coolPrice) && efficiency(energy.heatEfficiency)
           && efficiency(energy.coolCop);
}

double BuildingTotals::value(CriterionId id) const
{
    // Own ids count up from OwnCriterionIds, so the id OwnCriterionIds + 2 reads own[2]. A
    // position the totals don't have makes at() throw.
    if (isOwnCriterionId(id))
        return own.at(static_cast<std::size_t>(static_cast<int>(id) - OwnCriterionIds));
    // Any built-in id without a case here reads as the cost, so pass only ids that have a total.
    switch (id) {
    case CriterionId::AnnualHeating: return annualHeating;
    case CriterionId::AnnualCooling: return annualCooling;
    case CriterionId::AnnualTotal: return annualTotal;
    case CriterionId::DaylightFactor: return daylightFactor;
    default: return cost;
    }
}

// The table is built on the first call and lives until the program ends, so buildingTotalFields
// can hand out pointers to its rows.
const std::array<BuildingTotalColumn, 7>& buildingTotalColumns()
{
    // Takes the names and the dataset test from the criterion itself. The unit is given separately
    // because a total is no longer per m².
    const auto fromCatalogue = [](CriterionId id, std::string_view unit, int decimals,
                                  std::optional<double> (*read)(const BuildingTotals&)) {
        return BuildingTotalColumn{criterion(id).field,    criterion(id).label, unit, decimals, read,
                                   criterion(id).inDataset};
    };
    // For totals that combine heating and cooling: with one of the two figures missing they would
    // count only half of the demand.
    const auto bothDemands = [](const FacadeDataset& d) {
        return d.holds(BuiltInFigure::AnnualHeating) && d.holds(BuiltInFigure::AnnualCooling);
    };
    static const std::array<BuildingTotalColumn, 7> columns = {
        fromCatalogue(CriterionId::Cost, "£", 0, [](const BuildingTotals& t) { return std::optional(t.cost); }),
        fromCatalogue(CriterionId::AnnualHeating, "kWh/yr", 0,
                      [](const BuildingTotals& t) { return std::optional(t.annualHeating); }),
        fromCatalogue(CriterionId::AnnualCooling, "kWh/yr", 0,
                      [](const BuildingTotals& t) { return std::optional(t.annualCooling); }),
        fromCatalogue(CriterionId::AnnualTotal, "kWh/yr", 0,
                      [](const BuildingTotals& t) { return std::optional(t.annualTotal); }),
        BuildingTotalColumn{"annual_total_per_floor_area", "Annual total per floor area", "kWh/m² floor area", 1,
                            [](const BuildingTotals& t) { return std::optional(t.annualTotalPerFloorArea); },
                            bothDemands},
        fromCatalogue(CriterionId::DaylightFactor, "%", 2,
                      [](const BuildingTotals& t) { return std::optional(t.daylightFactor); }),
        BuildingTotalColumn{"running_cost", "Running cost", "£/yr", 0,
                            [](const BuildingTotals& t) { return t.runningCost; }, bothDemands},
    };
    return columns;
}

double ElevationPeaks::of(CriterionId peak) const
{
    if (isOwnCriterionId(peak))
        return own.at(static_cast<std::size_t>(static_cast<int>(peak) - OwnCriterionIds));
    // As in BuildingTotals::value, an id without a case falls through to the last peak, here the
    // solar one.
    switch (peak) {
    case CriterionId::PeakHeating: return heating;
    case CriterionId::PeakCooling: return cooling;
    default: return solar;
    }
}

// Negative means that the first system has less: costs of 90000 and 100000 give -10000.
BuildingTotals difference(const BuildingTotals& these, const BuildingTotals& those)
{
    BuildingTotals d;
    d.cost = these.cost - those.cost;
    d.annualHeating = these.annualHeating - those.annualHeating;
    d.annualCooling = these.annualCooling - those.annualCooling;
    d.annualTotal = these.annualTotal - those.annualTotal;
    d.annualTotalPerFloorArea = these.annualTotalPerFloorArea - those.annualTotalPerFloorArea;
    d.daylightFactor = these.daylightFactor - those.daylightFactor;
    if (these.runningCost && those.runningCost)
        d.runningCost = *these.runningCost - *those.runningCost;
    // Both totals must come from the same dataset, so that position i is the same criterion in
    // each; at() throws if the second has fewer.
    d.own.resize(these.own.size());
    for (std::size_t i = 0; i < d.own.size(); ++i)
        d.own[i] = these.own[i] - those.own.at(i);
    return d;
}

// The returned function copies the criterion but refers to the dataset, which must outlive it.
ElevationChooser chooseByCriterion(const FacadeDataset& dataset, CriterionId by)
{
    return [&dataset, c = criterionIn(dataset, by)](const Elevation& elevation, std::span<const int> passing) {
        int best = passing.front();
        double bestValue = c.valueOf(dataset, best, elevation.orientation);
        for (int option : passing.subspan(1)) {
            const double value = c.valueOf(dataset, option, elevation.orientation);
            // Only a strictly better value replaces the best so far, so the first of equals wins.
            // With lower better, values of 5, 3 and 3 pick the second option.
            if (better(c, value, bestValue)) {
                best = option;
                bestValue = value;
            }
        }
        return best;
    };
}

ElevationPeaks peaksAt(const FacadeDataset& dataset, int option, int orientation)
{
    ElevationPeaks peaks{dataset.PeakHeating(option, orientation),
                         dataset.PeakCooling(option, orientation),
                         dataset.PeakSolar(option, orientation),
                         {}};
    // Takes in each own figure, including those that aren't peaks, so that positions here match
    // the own ids that ElevationPeaks::of turns into an index.
    for (std::size_t i = 0; i < dataset.ownFigures().size(); ++i)
        peaks.own.push_back(dataset.ownFigure(i, option, orientation));
    return peaks;
}

std::optional<double> BuildingTotalField::read(const BuildingTotals& totals) const
{
    // A null column marks the total of an own criterion, and only then does the position in own
    // count.
    return column ? column->read(totals) : std::optional(totals.own.at(own));
}

std::vector<BuildingTotalField> buildingTotalFields(const FacadeDataset& dataset)
{
    std::vector<BuildingTotalField> fields;
    for (const BuildingTotalColumn& column : buildingTotalColumns()) {
        if (column.inDataset(dataset))
            fields.push_back({column.field, std::string(column.label), inCurrency(column.unit, dataset),
                              column.decimals, &column, 0});
    }
    // The built-in criteria in this list are skipped, as the columns above have covered them. A
    // mean keeps the decimals of its figure because it stays in the same range, while sums over
    // areas are shown whole.
    for (const Criterion& c : buildingTotalCriteria(dataset)) {
        if (c.isOwn())
            fields.push_back({c.field, std::string(c.label), ownTotalUnit(c),
                              c.addingUp == AddingUp::Mean ? c.decimals : 0, nullptr,
                              static_cast<std::size_t>(c.ownFigure)});
    }
    return fields;
}

// Filters the criteria in use without reordering them, so built-in and own peaks keep the order
// they have there.
std::vector<Criterion> peakCriteria(const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria = criteriaInUse(dataset);
    std::erase_if(criteria, [](const Criterion& c) { return c.addingUp != AddingUp::Peak; });
    return criteria;
}

std::vector<Criterion> buildingTotalCriteria(const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria;
    for (CriterionId id : BuildingTotalCriteria) {
        if (datasetHas(dataset, criterion(id)))
            criteria.push_back(criterion(id));
    }
    // The own test keeps built-in criteria from being listed twice. Own peaks are left out because
    // their total is a constant 0, which can't order anything.
    for (const Criterion& c : criteriaInUse(dataset)) {
        if (c.isOwn() && c.addingUp != AddingUp::Peak)
            criteria.push_back(c);
    }
    return criteria;
}

// Peaks depend on the orientation and not on the areas, so two elevations facing the same way get
// equal entries. They are still listed one by one, so that index e matches elevation e.
std::vector<ElevationPeaks> elevationPeaks(const FacadeDataset& dataset, const BuildingInputs& building, int option)
{
    std::vector<ElevationPeaks> peaks;
    peaks.reserve(building.elevations.size());
    for (const Elevation& e : building.elevations)
        peaks.push_back(peaksAt(dataset, option, e.orientation));
    return peaks;
}

std::optional<double> paybackYears(const BuildingTotals& system, const BuildingTotals& benchmark)
{
    if (!system.runningCost || !benchmark.runningCost)
        return std::nullopt;
    // The extra cost is tested before the saving, so a system that costs no more pays back in 0
    // years even if it is dearer to run.
    const double extraCost = system.cost - benchmark.cost;
    if (extraCost <= 0.0)
        return 0.0;
    const double saving = *benchmark.runningCost - *system.runningCost;
    // Also keeps the division below from meeting a zero. An extra cost of 20000 with a saving of
    // 2500 a year gives 8 years.
    if (saving <= 0.0)
        return std::nullopt;
    return extraCost / saving;
}

// Passes the criteria on as a list of one, which passesByElevation applies to every elevation.
BuildingAssessment assessBuilding(const FacadeDataset& dataset, const FilterCriteria& criteria,
                                  const BuildingInputs& building, const ElevationChooser& chooser)
{
    return assessBuildingWithBriefs(dataset, std::span(&criteria, 1), building, chooser);
}

BuildingAssessment assessBuildingWithBriefs(const FacadeDataset& dataset, std::span<const FilterCriteria> briefs,
                                            const BuildingInputs& building, const ElevationChooser& chooser)
{
    assert(briefs.size() == 1 || briefs.size() == building.elevations.size());
    // The flags are worked out once and used twice: combined over all elevations for the single
    // systems, and one elevation at a time for the mix.
    const ElevationPasses passes = passesByElevation(dataset, briefs, building);
    const CriterionId order = buildingOrder(building, dataset);
    BuildingAssessment result;
    result.singleSystems = singleSystems(dataset, building, passingEverywhere(dataset, passes), order);
    // An empty chooser falls back to the total that also orders the single systems. The single
    // systems must be ready by now, since the mix is compared with the first of them.
    result.perElevation = perElevationChoice(
        dataset, building, passes, chooser ? chooser : chooseByCriterion(dataset, order), result.singleSystems);
    return result;
}

// Tries the own criterion by name first and falls back to `by` when the dataset has none of that
// name. Own peaks aren't in the list searched, so naming one falls back too.
CriterionId buildingOrder(const BuildingInputs& building, const FacadeDataset& dataset)
{
    if (building.byOwn.empty())
        return building.by;
    for (const Criterion& c : buildingTotalCriteria(dataset)) {
        if (c.isOwn() && underscoredKey(c.field) == underscoredKey(building.byOwn))
            return criterionId(c);
    }
    return building.by;
}

std::vector<BuildingTotalField> shownTotalColumns(const FacadeDataset& dataset, const BuildingInputs& building)
{
    std::vector<BuildingTotalField> shown = buildingTotalFields(dataset);
    // The name must stay the same as the field in buildingTotalColumns. Without prices no system
    // has a running cost, so the column would be blank.
    std::erase_if(shown, [&building](const BuildingTotalField& total) {
        return total.field == "running_cost" && !building.energy;
    });
    return shown;
}

std::string paybackYearsText(const std::optional<double>& years)
{
    // The test is on whether there is a value, not on the number, so a payback of 0 years is
    // written as a number and not as "never".
    return years ? fixedDecimalsText(*years, 1) : std::string("never");
}

}  // namespace vitrana
