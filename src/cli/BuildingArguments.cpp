/*
 * Reads the values of the building flags into the Invocation's BuildingInputs, and returns the end
 * of a complaint when a value does not fit. Elevations pile up with each flag, while the ordering
 * total and the energy prices are replaced by the latest one. A total that is not built in is kept
 * as text by applyBuildingBy and must go through resolveBuildingBy once the dataset is read.
 * checkBuilding looks at the line as a whole after all flags.
 */
#include "cli/BuildingArguments.h"

#include "cli/AppraisalArguments.h"
#include "cli/CriterionKeys.h"
#include "core/selection/BuildingAssessment.h"

#include <array>

namespace vitrana::cli {
namespace {

// The parts of a value separated by ':'.
std::vector<std::string_view> colonParts(std::string_view value)
{
    std::vector<std::string_view> parts;
    // The prefix is removed after each part is stored. Empty parts are kept, so "1::2" gives three
    // parts, and a value without a colon gives one.
    for (std::size_t colon; (colon = value.find(':')) != std::string_view::npos; value.remove_prefix(colon + 1))
        parts.push_back(value.substr(0, colon));
    parts.push_back(value);
    return parts;
}

// NAME:ORIENTATION:FACADE_M2:FLOOR_M2 split at its last three colons, so
// that the name may hold ':' itself.
struct ElevationParts {
    std::string_view name, orientation, facade, floor;
};

std::optional<ElevationParts> elevationParts(std::string_view value)
{
    std::array<std::string_view, 3> tail;
    // The parts are filled from the right: "Block:A:South:120:450" gives floor 450, façade 120,
    // orientation South and the name "Block:A". Fewer than three colons give nothing.
    for (std::size_t i = tail.size(); i-- > 0;) {
        const std::size_t colon = value.rfind(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        tail[i] = value.substr(colon + 1);
        value = value.substr(0, colon);
    }
    return ElevationParts{value, tail[0], tail[1], tail[2]};
}

std::optional<double> area(std::string_view text)
{
    const std::optional<double> number = parseStrictNumber(text);
    // Text that is no number and a number that is no valid area both come back empty, so
    // applyElevation has one complaint for the two.
    return number && isValidArea(*number) ? number : std::nullopt;
}

// "cost, annual-heating, daylight, whole-life-carbon or life-cycle-cost":
// the totals, then those over the building's life.
std::string orList(const std::vector<Criterion>& criteria)
{
    std::string keys;
    // Each key brings its own comma, because the two life measures always follow and end the list.
    for (const Criterion& c : criteria)
        keys += std::string(c.key) + ", ";
    return keys + std::string(lifeMeasureKey(LifeMeasure::WholeLifeCarbon)) + " or "
           + std::string(lifeMeasureKey(LifeMeasure::LifeCycleCost));
}

// The keys --by takes with the compiled-in dataset, in the order the help
// lists them.
std::string totalKeys()
{
    std::vector<Criterion> totals;
    for (CriterionId id : BuildingTotalCriteria)
        totals.push_back(criterion(id));
    return orList(totals);
}

}  // namespace

std::optional<std::string> applyElevation(Invocation& inv, std::string_view value)
{
    const std::optional<ElevationParts> parts = elevationParts(value);
    if (!parts)
        return "is not NAME:ORIENTATION:FACADE_M2:FLOOR_M2 (as in Front:South:120:450)";
    if (parts->name.empty())
        return "has no name before the orientation";
    const std::optional<int> orientation = cliOrientationCode(parts->orientation);
    if (!orientation)
        return "has " + quoted(parts->orientation)
               + ", which is not an orientation (N, NE, E, SE, S, SW, W, NW or their names)";
    const std::optional<double> facade = area(parts->facade);
    const std::optional<double> floor = area(parts->floor);
    if (!facade || !floor)
        return "has an area that is not a number above zero";
    // The limit is tested last, so a malformed value is reported as such even when the building is
    // full.
    if (inv.building.elevations.size() >= static_cast<std::size_t>(MaxElevations))
        return "is one elevation too many; a building has at most " + std::to_string(MaxElevations);
    inv.building.elevations.push_back({std::string(parts->name), *orientation, *facade, *floor});
    return std::nullopt;
}

std::optional<std::string> applyBuildingBy(Invocation& inv, std::string_view value)
{
    // The latest --by counts: a key left by an earlier one would otherwise be resolved later and
    // replace this choice.
    inv.buildingByKey.reset();
    if (applyLifeMeasureBy(inv, value))
        return std::nullopt;
    // A life measure goes before a total wherever the order is read, so one left from an earlier
    // --by has to go.
    inv.building.byLife.reset();
    for (CriterionId id : BuildingTotalCriteria) {
        if (criterion(id).key == value) {
            inv.building.by = id;
            inv.buildingByGiven = true;
            return std::nullopt;
        }
    }
    // A known peak is refused at once with its reason, instead of waiting for the dataset as an
    // unknown key does.
    for (CriterionId peak : PeakCriteria) {
        if (criterion(peak).key == value)
            return "is a peak load, which is never added up over a building; use " + totalKeys();
    }
    // A dataset's own criterion is known once the dataset is read.
    inv.buildingByKey = std::string(value);
    inv.buildingByGiven = true;
    return std::nullopt;
}

std::optional<std::string> resolveBuildingBy(Invocation& inv, const FacadeDataset& dataset)
{
    if (!inv.buildingByKey)
        return std::nullopt;
    const std::vector<Criterion> totals = buildingTotalCriteria(dataset);
    // The lookup uses the hyphenated key, while the complaints quote the key as it was typed.
    const std::string key = hyphenated(*inv.buildingByKey);
    const std::string flag = "--by " + quoted(*inv.buildingByKey);
    if (const std::optional<Criterion> total = criterionByKey(totals, key)) {
        inv.building.by = criterionId(*total);
        return std::nullopt;
    }
    // Peaks and missing catalogue criteria are tried before the general complaint, so that the
    // message gives the closest reason.
    if (criterionByKey(peakCriteria(dataset), key))
        return flag + " is a peak, shown per elevation and never added up over a building; use " + orList(totals);
    if (lacksCatalogueKey(criteriaInUse(dataset), key))
        return flag + " " + notInDatasetText(key, criteriaInUse(dataset));
    return flag + " names no building total; use " + orList(totals);
}

std::optional<std::string> applyEnergy(Invocation& inv, std::string_view value)
{
    const std::vector<std::string_view> parts = colonParts(value);
    std::array<double, 4> figures{};
    // The count is tested first and also guards the loop, which would otherwise read past the end
    // of a shorter list. The loop stops at the first part that is no number.
    bool numbers = parts.size() == figures.size();
    for (std::size_t i = 0; numbers && i < figures.size(); ++i) {
        const std::optional<double> number = parseStrictNumber(parts[i]);
        numbers = number.has_value();
        figures[i] = number.value_or(0.0);
    }
    if (!numbers)
        return "is not HEAT_PRICE:HEAT_EFFICIENCY:COOL_PRICE:COOL_COP (as in 0.07:0.9:0.25:3)";
    // The figures go in by position, so the order of the value must stay that of the members of
    // EnergyPrices.
    const EnergyPrices energy{figures[0], figures[1], figures[2], figures[3]};
    if (!isValidEnergy(energy))
        return "needs prices of 0 or more and efficiencies above 0";
    // Stored only when all four figures are valid, so a refused value leaves the earlier prices in
    // place.
    inv.building.energy = energy;
    return std::nullopt;
}

std::optional<std::string> checkBuilding(const Invocation& inv)
{
    // A project may bring the building; that is checked once it is read.
    if (inv.building.elevations.empty() && !inv.projectPath)
        return "building needs at least one --elevation NAME:ORIENTATION:FACADE_M2:FLOOR_M2";
    return std::nullopt;
}

}  // namespace vitrana::cli
