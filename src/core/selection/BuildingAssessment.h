#pragma once

#include "core/selection/BuildingInputs.h"
#include "core/selection/OptionFilter.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The totals a building's systems can be ordered by, in the order the
// program offers them.
inline constexpr std::array<CriterionId, 5> BuildingTotalCriteria = {
    CriterionId::Cost, CriterionId::AnnualHeating, CriterionId::AnnualCooling, CriterionId::AnnualTotal,
    CriterionId::DaylightFactor};

// The total that orders a building's systems with a dataset: the dataset's
// own criterion that byOwn names, where it has it, else `by`.
CriterionId buildingOrder(const BuildingInputs& building, const FacadeDataset& dataset);

// Whether an area (m²) can describe an elevation: finite and above zero.
bool isValidArea(double area);
// Whether the plant's figures can turn demands into costs: prices finite
// and not negative, efficiencies finite and above zero.
bool isValidEnergy(const EnergyPrices& energy);

// What one choice of an option per elevation adds up to over the building.
struct BuildingTotals {
    // £: each option's cost per m² times the elevation's façade area.
    double cost = 0.0;
    // kWh/yr: each demand per m² times the floor area the elevation serves.
    double annualHeating = 0.0;
    double annualCooling = 0.0;
    double annualTotal = 0.0;
    // kWh/m² a year over the building's whole served floor area.
    double annualTotalPerFloorArea = 0.0;
    // Per cent, the mean of the elevations' daylight factors weighted by
    // their floor areas.
    double daylightFactor = 0.0;
    // £/yr to heat and cool, given energy prices.
    std::optional<double> runningCost;
    // Each criterion of the dataset's own, by its position, added up as it
    // says (see AddingUp); 0 for a peak, which is never added up.
    std::vector<double> own;

    // The total an id of BuildingTotalCriteria or of an own criterion names.
    double value(CriterionId id) const;
};

// The criteria a building's systems can be ordered by with a dataset: the
// rows of BuildingTotalCriteria it has, then its own criteria but the peak
// ones.
std::vector<Criterion> buildingTotalCriteria(const FacadeDataset& dataset);

// A total as the outputs name and show it: its CSV column and JSON field,
// its label and unit, and the decimals of tables.
struct BuildingTotalColumn {
    std::string_view field;
    std::string_view label;
    std::string_view unit;
    int decimals;
    std::optional<double> (*read)(const BuildingTotals& totals);
    // Whether a dataset has what the total adds up.
    bool (*inDataset)(const FacadeDataset& dataset);
};

// Every total, in the order the outputs list them.
const std::array<BuildingTotalColumn, 7>& buildingTotalColumns();

// A payback as every output writes it: its years to one decimal, or
// "never" when the system saves nothing.
std::string paybackYearsText(const std::optional<double>& years);

// A total as a dataset's building outputs show it: a column of the
// built-in totals, or the total of an own criterion at that position.
struct BuildingTotalField {
    std::string_view field;
    std::string label;
    std::string unit;
    int decimals = 0;
    const BuildingTotalColumn* column = nullptr;
    std::size_t own = 0;

    std::optional<double> read(const BuildingTotals& totals) const;
};

// The totals a dataset's building outputs show, in order: the built-in
// totals it has the figures of, then one of each own criterion but the
// peaks, in the unit of its figure without the area it is per ("kgCO2e").
std::vector<BuildingTotalField> buildingTotalFields(const FacadeDataset& dataset);

// The totals a building's tables show, in the window and the record alike:
// those of buildingTotalFields, the running cost only when the building has
// energy prices.
std::vector<BuildingTotalField> shownTotalColumns(const FacadeDataset& dataset, const BuildingInputs& building);

// These totals minus those; a running cost only when both have one.
BuildingTotals difference(const BuildingTotals& these, const BuildingTotals& those);

// The peak loads of one elevation, W/m² floor area. Peaks of different
// elevations occur at different hours: they are never added up.
struct ElevationPeaks {
    double heating = 0.0;
    double cooling = 0.0;
    double solar = 0.0;
    // Each criterion of the dataset's own, by its position; only the peak
    // ones are shown.
    std::vector<double> own;

    // The peak a criterion of PeakCriteria or an own criterion names.
    double of(CriterionId peak) const;
};

// The peak loads, in the order ElevationPeaks holds them.
inline constexpr std::array<CriterionId, 3> PeakCriteria = {CriterionId::PeakHeating, CriterionId::PeakCooling,
                                                            CriterionId::PeakSolar};

// The peaks a dataset has, shown per elevation: those of PeakCriteria it
// holds, then its own criteria that add up as a peak.
std::vector<Criterion> peakCriteria(const FacadeDataset& dataset);

// Why a building's totals cannot be added up in a double with the dataset's
// figures, or none: every area is finite, yet two may add up past the
// largest number, and so may an area times a figure.
std::optional<std::string> buildingSumProblem(const FacadeDataset& dataset, const BuildingInputs& building);

// One option on every elevation.
struct SingleSystem {
    int option = 0;
    BuildingTotals totals;
    // Years until the extra façade cost over the benchmark option is paid
    // back by the running-cost saving; 0 when it costs no more; none when
    // it saves nothing or without energy prices.
    std::optional<double> paybackYears;
    // One per elevation, in the building's order.
    std::vector<ElevationPeaks> peaks;
};

// The best passing option of each elevation on its own.
struct PerElevationChoice {
    // One per elevation; none where no option passes there.
    std::vector<std::optional<int>> choices;
    // Only when every elevation has a choice.
    std::optional<BuildingTotals> totals;
    // The totals minus those of the first single system; only when both
    // exist: what mixing systems saves (negative) or costs.
    std::optional<BuildingTotals> differenceToBestSingle;
};

struct BuildingAssessment {
    // The options that pass at every elevation, best first by the
    // building's `by`, ties by option number.
    std::vector<SingleSystem> singleSystems;
    PerElevationChoice perElevation;
};

// Picks an elevation's option among those passing there (ascending, not
// empty); the ranking's weights can choose instead of the building's `by`.
using ElevationChooser = std::function<int(const Elevation& elevation, std::span<const int> passing)>;

// The chooser by a building total: the passing option with the best figure
// at the elevation's orientation, ties by option number.
ElevationChooser chooseByCriterion(const FacadeDataset& dataset, CriterionId by);

// The peaks of an option at an orientation code.
ElevationPeaks peaksAt(const FacadeDataset& dataset, int option, int orientation);
// The peaks of an option at each elevation, in the building's order.
std::vector<ElevationPeaks> elevationPeaks(const FacadeDataset& dataset, const BuildingInputs& building, int option);

// The simple payback of a system against the benchmark's totals on the same
// building (see SingleSystem::paybackYears).
std::optional<double> paybackYears(const BuildingTotals& system, const BuildingTotals& benchmark);

// The single systems and the per-elevation choice of a building of 1..16
// elevations with valid areas, under the filter's criteria at each
// elevation's orientation. Without a chooser, each elevation takes the best
// by the building's `by`.
BuildingAssessment assessBuilding(const FacadeDataset& dataset, const FilterCriteria& criteria,
                                  const BuildingInputs& building, const ElevationChooser& chooser = {});
// The same with each elevation under its own criteria (its brief's, or the
// question's), one per elevation in the building's order.
BuildingAssessment assessBuildingWithBriefs(const FacadeDataset& dataset, std::span<const FilterCriteria> briefs,
                                            const BuildingInputs& building, const ElevationChooser& chooser = {});

}  // namespace vitrana
