#pragma once

#include "core/dataset/BuiltInCatalogue.h"
#include "core/dataset/BuiltInFigures.h"
#include "core/dataset/OptionNumbers.h"
#include "core/dataset/Tables.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vitrana {

// How a figure adds up over a building's elevations: times the façade area
// (as the cost), times the floor area served (as the annual demands), as
// the floor-area-weighted mean (as the daylight factor), or never (a peak,
// shown per elevation).
enum class AddingUp { PerFacadeArea, PerFloorArea, Mean, Peak };

// The rule a unit implies: "/m² façade area" and "/m² floor area" at its
// end name theirs; any other unit is averaged.
AddingUp addingUpOfUnit(std::string_view unit);

// The word of a dataset file's header for a rule: "per façade m²",
// "per floor m²", "mean" or "peak"; and the rule a word names.
std::string_view addingUpWord(AddingUp rule);
std::optional<AddingUp> addingUpNamed(std::string_view word);

// The compiled-in figures, each of which a dataset may lack; the option's
// number, name and orientation it always has.
enum class BuiltInFigure {
    GlazingType,
    Shading,
    DaylightFactor,
    Cost,
    CostIndex,
    PeakHeating,
    PeakCooling,
    PeakSolar,
    AnnualHeating,
    AnnualCooling,
};
inline constexpr std::size_t BuiltInFigureCount = 10;
using HeldFigures = std::bitset<BuiltInFigureCount>;
inline HeldFigures allBuiltInFigures() { return HeldFigures{}.set(); }

// Where a dataset's figures come from, as its file states it; empty texts
// where it states nothing. The currency symbol is that of its costs.
struct DatasetProvenance {
    std::string title;
    std::string source;
    std::string costBasis;
    std::string currency = "£";

    bool operator==(const DatasetProvenance&) const = default;
};

// A figure a dataset brings besides the compiled-in ones, e.g. embodied
// carbon. Its values may differ by orientation.
struct OwnFigure {
    // As a CSV column or JSON field names it: "embodied_carbon".
    std::string field;
    // As a command-line key names it: "embodied-carbon".
    std::string key;
    // As a reader sees it: "Embodied carbon".
    std::string label;
    std::string unit;
    bool higherIsBetter = false;
    AddingUp addingUp = AddingUp::Mean;

    // The figure named by a field of lower-case letters, digits and "_",
    // adding up as its unit implies unless a rule is given.
    static OwnFigure named(std::string field, std::string unit, bool higherIsBetter,
                           std::optional<AddingUp> addingUp = std::nullopt);
};

// Everything a dataset holds about one option.
struct OptionRecord {
    int number = 0;
    std::string name;
    // Position in the dataset's list of glazing types, counted from 1.
    int glazingType = 1;
    int shading = WithoutShading;
    double daylightFactor = 0.0;
    double cost = 0.0;
    double costIndex = 0.0;
    OrientationRow peakHeating{};
    OrientationRow peakCooling{};
    OrientationRow peakSolar{};
    OrientationRow annualHeating{};
    OrientationRow annualCooling{};
    // One row per figure of the dataset's own, in its order.
    std::vector<OrientationRow> own{};
};

// The façade options and their ten tables of figures. The default dataset
// is the compiled-in one: its options with tables holding zeros, which the
// ten loaders fill from the compiled-in figures, one table each (running a
// loader again rebuilds the same table). Any other dataset is made whole
// from its records. Readers use the tables by name, by option number.
class FacadeDataset {
public:
    static constexpr int MaxOptionCount = 10000;

    FacadeDataset();
    // The compiled-in dataset with all ten tables loaded, in the usual order.
    static FacadeDataset loaded();
    // A dataset of 1..MaxOptionCount options given in any order. Throws
    // std::invalid_argument when an option number repeats or is not
    // positive, a glazing type is not in the list, a shading code is not
    // 1 or 2, or the benchmark is not one of the options. The figures not
    // held read 0; without glazing types, every type is 0.
    static FacadeDataset fromRecords(std::vector<OptionRecord> records, std::vector<std::string> glazingTypes,
                                     int benchmarkOption, std::vector<OwnFigure> ownFigures = {},
                                     HeldFigures held = allBuiltInFigures());

    int optionCount() const { return static_cast<int>(m_numbers->count()); }
    // The option numbers, ascending.
    std::span<const int> optionNumbers() const { return m_numbers->all(); }
    // The same numbers with the position of each, to share.
    const std::shared_ptr<const OptionNumbers>& optionIndex() const { return m_numbers; }
    bool hasOption(int number) const { return m_numbers->contains(number); }
    const std::string& optionName(int number) const { return m_names[m_numbers->position(number)]; }
    // The option every cost index refers to (index 100).
    int benchmarkOption() const { return m_benchmark; }
    // The glazing types as the "Glazing Type" box lists them; GlzTypes holds
    // positions in this list, counted from 1.
    const std::vector<std::string>& glazingTypes() const { return m_glazingTypes; }
    // The glazing type of an option without trailing blanks; empty when
    // the dataset has none.
    std::string glazingTypeName(int number) const;
    // Whether the dataset holds a compiled-in figure; the compiled-in
    // dataset holds them all.
    bool holds(BuiltInFigure figure) const { return m_held.test(static_cast<std::size_t>(figure)); }
    const HeldFigures& heldFigures() const { return m_held; }
    // Whether this is the compiled-in dataset, whose provenance the
    // program states in its own words.
    bool isBuiltIn() const { return m_builtIn; }
    const DatasetProvenance& provenance() const { return m_provenance; }
    void setProvenance(DatasetProvenance provenance);
    // The unit of the façade cost in the dataset's currency:
    // "£/m² façade area".
    const std::string& costUnit() const { return m_costUnit; }
    // Everything about one option, as the tables hold it now.
    OptionRecord record(int number) const;

    // The figures the dataset brings of its own, and their values.
    const std::vector<OwnFigure>& ownFigures() const { return m_ownFigures; }
    double ownFigure(std::size_t figure, int option, int orientation) const
    {
        return m_ownTables[figure](option, orientation);
    }

    void loadAll();

    void load_peakheating();
    void Load_PeakCooling();
    void Load_PeakSolar();
    void Load_AnnualHeating();
    void Load_AnnualCooling();
    void Load_DaylightFactors();
    void Load_GlzTypes();
    void Load_GlzShding();
    void Load_FacCost();
    void Load_CostIndex();

    OrientationTable PeakHeating;         // W/m² floor area
    OrientationTable PeakCooling;         // W/m² floor area
    OrientationTable PeakSolar;           // W/m² floor area
    OrientationTable AnnualHeating;       // kWh/m² floor area
    OrientationTable AnnualCooling;       // kWh/m² floor area
    OptionTable<double> DaylightFactors;  // per cent
    OptionTable<std::int16_t> GlzTypes;   // position in glazingTypes(), from 1
    OptionTable<std::int16_t> GlzShding;  // 1 without, 2 with a shading device
    OptionTable<double> FacCost;          // £/m² façade area
    OptionTable<double> CostIndex;        // base 100 = benchmark option

private:
    FacadeDataset(OptionNumbers numbers, std::vector<std::string> names, std::vector<std::string> glazingTypes,
                  int benchmark);

    static void fill(OrientationTable& table, std::span<const OrientationRow> figures);
    template <typename T, typename Field> static void fill(OptionTable<T>& table, Field CatalogueEntry::*field);
    void fillFrom(const std::vector<OptionRecord>& records);

    std::shared_ptr<const OptionNumbers> m_numbers;
    std::vector<std::string> m_names;
    std::vector<std::string> m_glazingTypes;
    int m_benchmark = 0;
    std::vector<OwnFigure> m_ownFigures;
    std::vector<OrientationTable> m_ownTables;
    HeldFigures m_held = allBuiltInFigures();
    bool m_builtIn = true;
    DatasetProvenance m_provenance;
    std::string m_costUnit = costUnitIn(DatasetProvenance{}.currency);

    static std::string costUnitIn(const std::string& currency) { return currency + "/m² façade area"; }
};

}  // namespace vitrana
