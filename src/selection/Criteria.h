#pragma once

#include "FacadeDataset.h"

#include <array>
#include <optional>
#include <span>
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
    // The figure of an option (by number) at an orientation code (1..8).
    double (*read)(const FacadeDataset& dataset, int option, int orientation);

    constexpr bool lowerIsBetter() const { return better == Better::Lower; }
    double valueOf(const FacadeDataset& dataset, int option, int orientation) const
    {
        return read(dataset, option, orientation);
    }
    bool operator==(const Criterion& other) const { return key == other.key; }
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
    CostIndex
};

// Every figure the program knows, in the order the program lists them.
extern const std::array<Criterion, 9> CriterionCatalogue;

const Criterion& criterion(CriterionId id);

// The criteria in use with a dataset: the catalogue's rows, in its order.
std::vector<Criterion> criteriaInUse(const FacadeDataset& dataset);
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
