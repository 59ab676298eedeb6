#pragma once

#include "core/dataset/FacadeDataset.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

enum class Better { Lower, Higher };

// A figure options are judged by, and everything the program says of it.
struct Criterion {
    // As a command-line flag or key names it: "peak-heating".
    std::string_view key;
    // As a CSV column or a JSON field names it: "peak_heating".
    std::string_view field;
    // As a reader sees it: "Peak heating", "W/m² floor area".
    std::string_view label;
    std::string_view unit;
    Better better;
    // Decimals in tables aligned on the point.
    int decimals;
    bool byOrientation;
    // Whether options are compared by it; the cost index only restates the
    // cost.
    bool ranks;
    // Whether a dataset holds it (and so exports it); the annual total is
    // the sum of two that it holds.
    bool stored;
    // How it adds up over a building's elevations.
    AddingUp addingUp;
    // The figure of an option (by number) at an orientation code (1..8).
    double (*read)(const FacadeDataset& dataset, int option, int orientation);
    // Whether a dataset has the figure: it holds it, or what it is worked
    // out from.
    bool (*inDataset)(const FacadeDataset& dataset);
    // For a figure the dataset brings, its position among them; the names
    // above then point into the dataset.
    int ownFigure = -1;

    constexpr bool lowerIsBetter() const { return better == Better::Lower; }
    double valueOf(const FacadeDataset& dataset, int option, int orientation) const
    {
        if (ownFigure >= 0)
            return dataset.ownFigure(static_cast<std::size_t>(ownFigure), option, orientation);
        return read(dataset, option, orientation);
    }
    bool operator==(const Criterion& other) const { return key == other.key; }
    bool isOwn() const { return ownFigure >= 0; }
};

// The rows of the catalogue below, in its order.
enum class CriterionId {
    PeakHeating,
    PeakCooling,
    PeakSolar,
    AnnualHeating,
    AnnualCooling,
    AnnualTotal,
    DaylightFactor,
    Cost,
    CostIndex,
    // Totals over a building's life that a whole-life appraisal works out;
    // not in the catalogue, and no dataset holds them.
    WholeLifeCarbon = 90,
    LifeCycleCost = 91
};

// Every figure the program knows, in the order the program lists them.
extern const std::array<Criterion, 9> CriterionCatalogue;

// The totals over a building's life, in the order of their ids: what a
// building's criteria gain when its systems are appraised over the life.
extern const std::array<Criterion, 2> LifeCriteria;
constexpr bool isLifeCriterionId(CriterionId id)
{
    return id == CriterionId::WholeLifeCarbon || id == CriterionId::LifeCycleCost;
}

// A catalogue row's id names it; from OwnCriterionIds on, an id names the
// dataset's own criterion at that distance, which only the dataset's list
// of criteria resolves.
inline constexpr int OwnCriterionIds = 100;
constexpr CriterionId ownCriterionId(std::size_t position)
{
    return static_cast<CriterionId>(OwnCriterionIds + static_cast<int>(position));
}
constexpr bool isOwnCriterionId(CriterionId id) { return static_cast<int>(id) >= OwnCriterionIds; }

// A catalogue row or a life criterion, by its id; not for an own
// criterion's.
const Criterion& criterion(CriterionId id);
// The id of a criterion of the catalogue or of a dataset's own.
CriterionId criterionId(const Criterion& criterion);
// The criterion of a list with that id.
std::optional<Criterion> criterionById(std::span<const Criterion> criteria, CriterionId id);
// The catalogue row or the dataset's own criterion an id names; the own
// criterion's names point into the dataset.
Criterion criterionIn(const FacadeDataset& dataset, CriterionId id);

// Whether a dataset has a criterion: a catalogue row it holds the figures
// of, or a figure of its own.
bool datasetHas(const FacadeDataset& dataset, const Criterion& criterion);
// The criteria in use with a dataset: the catalogue's rows it has, in its
// order, then the figures the dataset brings of its own. The list names
// them through the dataset, which must outlive it.
std::vector<Criterion> criteriaInUse(const FacadeDataset& dataset);
// The keys of a list, ", "-separated, for a complaint that names them.
std::string criterionKeyList(std::span<const Criterion> criteria);
// The criteria in use that the dataset holds (not the annual total, a sum)
// and that do, or do not, vary with orientation: what a record of the
// dataset carries, in the list's order.
std::vector<Criterion> storedCriteria(const FacadeDataset& dataset, bool byOrientation);
// Those of a list options can be ranked by: all but the cost index.
std::vector<Criterion> rankingCriteria(std::span<const Criterion> criteria);
// The criterion of a list with that key.
std::optional<Criterion> criterionByKey(std::span<const Criterion> criteria, std::string_view key);

// The unit as the documents print it; the cost index names the dataset's
// benchmark ("option 5 = 100").
std::string criterionUnit(const Criterion& criterion, const FacadeDataset& dataset);

// The threshold criteria of the filter, in the order the main window lists
// them, each with the text its box starts with.
struct ThresholdCriterion {
    CriterionId id;
    std::string_view defaultText;

    const Criterion& criterion() const { return vitrana::criterion(id); }
};
inline constexpr int ThresholdCount = 5;
inline constexpr std::array<ThresholdCriterion, ThresholdCount> ThresholdCriteria = {{
    {CriterionId::PeakHeating, "100"},
    {CriterionId::PeakCooling, "100"},
    {CriterionId::PeakSolar, "100"},
    {CriterionId::DaylightFactor, "4"},
    {CriterionId::Cost, "100"},
}};

// The position of a threshold criterion in ThresholdCriteria.
std::size_t thresholdPosition(CriterionId id);

}  // namespace vitrana
