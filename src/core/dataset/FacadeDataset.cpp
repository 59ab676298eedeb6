/*
 * Builds façade datasets and moves option figures in and out of their tables. A dataset starts
 * with zeroed tables that share one index of option numbers; the compiled-in one is then filled by
 * the loaders, any other from checked and sorted records. Names are held by position in that
 * index, the tables are addressed by option number, and orientation codes count from 1 while rows
 * count from 0. The remaining functions translate between units, header words and the rules by
 * which figures add up.
 */
#include "core/dataset/FacadeDataset.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vitrana {
namespace {

std::vector<std::string> builtInNames()
{
    // Catalogue order is kept, so the name at position 0 belongs to option 1, as the loaders also
    // number the lines.
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : catalogue())
        names.emplace_back(entry.name);
    return names;
}

std::vector<std::string> builtInGlazingTypes() { return {GlazingTypeEntries.begin(), GlazingTypeEntries.end()}; }

void check(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

// Runs before anything is built, so the later steps can index the glazing types and each record's
// own rows without checking again.
void checkRecords(const std::vector<OptionRecord>& records, std::size_t glazingTypeCount, std::size_t ownCount)
{
    check(!records.empty() && records.size() <= FacadeDataset::MaxOptionCount, "a dataset holds 1 to 10000 options");
    // With no glazing types only 0 passes, as both bounds are 0; with a list of three, 1 to 3 pass
    // and 0 is refused.
    const int lowestType = glazingTypeCount == 0 ? 0 : 1;
    for (const OptionRecord& r : records) {
        check(r.glazingType >= lowestType && static_cast<std::size_t>(r.glazingType) <= glazingTypeCount,
              "a glazing type is not in the list");
        check(r.shading == WithoutShading || r.shading == WithShading, "a shading code is not 1 or 2");
        // fillFrom uses a record's own rows to index the dataset's own tables, so the two counts
        // must agree.
        check(r.own.size() == ownCount, "an option lacks a figure of the dataset's own");
    }
}

// "embodied_carbon" reads "Embodied carbon".
std::string labelOf(const std::string& field)
{
    std::string label = field;
    std::replace(label.begin(), label.end(), '_', ' ');
    // Only a plain a to z is raised, whatever the locale; "2nd_skin" becomes "2nd skin", and an
    // empty field stays empty.
    if (!label.empty() && label.front() >= 'a' && label.front() <= 'z')
        label.front() = static_cast<char>(label.front() - 'a' + 'A');
    return label;
}

struct AddingUpName {
    AddingUp rule;
    std::string_view word;
};
// Serves both directions of the lookup. Each rule needs an entry, since addingUpWord dereferences
// what it finds without testing for the end.
constexpr std::array<AddingUpName, 4> AddingUpNames = {{{AddingUp::PerFacadeArea, "per façade m²"},
                                                        {AddingUp::PerFloorArea, "per floor m²"},
                                                        {AddingUp::Mean, "mean"},
                                                        {AddingUp::Peak, "peak"}}};

}  // namespace

// Peak is never inferred: "W/m² floor area" gives PerFloorArea, so a peak figure has to have its
// rule stated.
AddingUp addingUpOfUnit(std::string_view unit)
{
    if (unit.ends_with("/m² façade area"))
        return AddingUp::PerFacadeArea;
    if (unit.ends_with("/m² floor area"))
        return AddingUp::PerFloorArea;
    return AddingUp::Mean;
}

std::string_view addingUpWord(AddingUp rule)
{
    const auto found = std::find_if(AddingUpNames.begin(), AddingUpNames.end(),
                                    [rule](const AddingUpName& name) { return name.rule == rule; });
    return found->word;
}

// The match is exact, including case and the "²"; any other word gives none.
std::optional<AddingUp> addingUpNamed(std::string_view word)
{
    const auto found = std::find_if(AddingUpNames.begin(), AddingUpNames.end(),
                                    [word](const AddingUpName& name) { return name.word == word; });
    if (found == AddingUpNames.end())
        return std::nullopt;
    return found->rule;
}

OwnFigure OwnFigure::named(std::string field, std::string unit, bool higherIsBetter, std::optional<AddingUp> addingUp)
{
    // The key, label and rule are derived first because the return statement moves the field and
    // unit away.
    std::string key = field;
    std::replace(key.begin(), key.end(), '_', '-');
    std::string label = labelOf(field);
    const AddingUp rule = addingUp.value_or(addingUpOfUnit(unit));
    return {std::move(field), std::move(key), std::move(label), std::move(unit), higherIsBetter, rule};
}

// Leaves the tables at zero until the loaders run; the flags keep their defaults, which mark the
// dataset as built in and holding every figure.
FacadeDataset::FacadeDataset()
    : FacadeDataset(OptionNumbers::firstN(static_cast<int>(catalogue().size())), builtInNames(), builtInGlazingTypes(),
                    builtInBenchmarkOption())
{
}

FacadeDataset::FacadeDataset(OptionNumbers numbers, std::vector<std::string> names,
                             std::vector<std::string> glazingTypes, int benchmark)
    : m_numbers(std::make_shared<const OptionNumbers>(std::move(numbers))), m_names(std::move(names)),
      m_glazingTypes(std::move(glazingTypes)), m_benchmark(benchmark)
{
    // The index was already built from the moved argument, so the check reads the member and not
    // the parameter.
    check(m_numbers->contains(benchmark), "the benchmark is not one of the options");
    // All tables share this one index, so an option number leads to the same position in each of
    // them.
    for (OrientationTable* table : {&PeakHeating, &PeakCooling, &PeakSolar, &AnnualHeating, &AnnualCooling})
        table->reset(m_numbers);
    DaylightFactors.reset(m_numbers);
    GlzTypes.reset(m_numbers);
    GlzShding.reset(m_numbers);
    FacCost.reset(m_numbers);
    CostIndex.reset(m_numbers);
}

FacadeDataset FacadeDataset::loaded()
{
    FacadeDataset dataset;
    dataset.loadAll();
    return dataset;
}

FacadeDataset FacadeDataset::fromRecords(std::vector<OptionRecord> records, std::vector<std::string> glazingTypes,
                                         int benchmarkOption, std::vector<OwnFigure> ownFigures, HeldFigures held)
{
    checkRecords(records, glazingTypes.size(), ownFigures.size());
    // Names are looked up by a number's position in the ascending index, so numbers and names must
    // be collected from sorted records. Records 7, 3 give numbers 3, 7 with their names in the
    // same order.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    std::vector<int> numbers;
    std::vector<std::string> names;
    for (const OptionRecord& r : records) {
        numbers.push_back(r.number);
        names.push_back(r.name);
    }
    FacadeDataset dataset(OptionNumbers(std::move(numbers)), std::move(names), std::move(glazingTypes),
                          benchmarkOption);
    // The own tables must exist and know the option numbers before fillFrom writes to them.
    dataset.m_ownTables.resize(ownFigures.size());
    for (OrientationTable& table : dataset.m_ownTables)
        table.reset(dataset.m_numbers);
    dataset.m_ownFigures = std::move(ownFigures);
    dataset.m_held = held;
    dataset.m_builtIn = false;
    dataset.fillFrom(records);
    return dataset;
}

// Writes by option number, so the order of the records doesn't matter here. The tables must
// already be set up for those numbers.
void FacadeDataset::fillFrom(const std::vector<OptionRecord>& records)
{
    for (const OptionRecord& r : records) {
        for (int code = 1; code <= OrientationCount; ++code) {
            // Orientation codes 1 to 8 map to columns 0 to 7 of a record's row.
            const auto column = static_cast<std::size_t>(code - 1);
            PeakHeating.set(r.number, code, r.peakHeating[column]);
            PeakCooling.set(r.number, code, r.peakCooling[column]);
            PeakSolar.set(r.number, code, r.peakSolar[column]);
            AnnualHeating.set(r.number, code, r.annualHeating[column]);
            AnnualCooling.set(r.number, code, r.annualCooling[column]);
        }
        DaylightFactors.set(r.number, r.daylightFactor);
        GlzTypes.set(r.number, static_cast<std::int16_t>(r.glazingType));
        GlzShding.set(r.number, static_cast<std::int16_t>(r.shading));
        FacCost.set(r.number, r.cost);
        CostIndex.set(r.number, r.costIndex);
        for (std::size_t figure = 0; figure < r.own.size(); ++figure) {
            for (int code = 1; code <= OrientationCount; ++code)
                m_ownTables[figure].set(r.number, code, r.own[figure][static_cast<std::size_t>(code - 1)]);
        }
    }
}

void FacadeDataset::setProvenance(DatasetProvenance provenance)
{
    m_provenance = std::move(provenance);
    // Kept in step with the currency, read from the member as the argument has been moved from;
    // "€" gives "€/m² façade area".
    m_costUnit = costUnitIn(m_provenance.currency);
}

std::string FacadeDataset::glazingTypeName(int number) const
{
    // 0 means no type: the dataset has no list, or its types aren't loaded yet. It also keeps the
    // subtraction below from going under the list's start.
    if (GlzTypes(number) == 0)
        return {};
    const std::string& entry = m_glazingTypes.at(static_cast<std::size_t>(GlzTypes(number) - 1));
    // For an entry of blanks only, the search returns npos, and adding 1 wraps to 0, which gives
    // an empty name.
    return entry.substr(0, entry.find_last_not_of(' ') + 1);
}

// The reverse of fillFrom. Figures the dataset doesn't hold come back as the tables store them, so
// heldFigures() is needed to tell them from true zeros.
OptionRecord FacadeDataset::record(int number) const
{
    OptionRecord r{number,          optionName(number), GlzTypes(number), GlzShding(number), DaylightFactors(number),
                   FacCost(number), CostIndex(number)};
    for (int code = 1; code <= OrientationCount; ++code) {
        const auto column = static_cast<std::size_t>(code - 1);
        r.peakHeating[column] = PeakHeating(number, code);
        r.peakCooling[column] = PeakCooling(number, code);
        r.peakSolar[column] = PeakSolar(number, code);
        r.annualHeating[column] = AnnualHeating(number, code);
        r.annualCooling[column] = AnnualCooling(number, code);
    }
    for (std::size_t figure = 0; figure < m_ownFigures.size(); ++figure) {
        OrientationRow& row = r.own.emplace_back();
        for (int code = 1; code <= OrientationCount; ++code)
            row[static_cast<std::size_t>(code - 1)] = ownFigure(figure, number, code);
    }
    return r;
}

void FacadeDataset::loadAll()
{
    // Each loader writes a table of its own and reads none of the others.
    load_peakheating();
    Load_PeakCooling();
    Load_PeakSolar();
    Load_AnnualHeating();
    Load_AnnualCooling();
    Load_DaylightFactors();
    Load_GlzTypes();
    Load_GlzShding();
    Load_FacCost();
    Load_CostIndex();
}

// The loaders read the compiled-in figures, whose lines are options 1..N.
void FacadeDataset::fill(OrientationTable& table, std::span<const OrientationRow> figures)
{
    // The first line, index 0, is option 1, so the table's index must contain 1 up to the number
    // of lines.
    for (std::size_t line = 0; line < figures.size(); ++line) {
        for (int code = 1; code <= OrientationCount; ++code)
            table.set(static_cast<int>(line) + 1, code, figures[line][static_cast<std::size_t>(code - 1)]);
    }
}

// Field is deduced apart from T, so a catalogue member may have another type than the table
// stores; the cast converts it, for instance to the 16-bit glazing type and shading codes.
template <typename T, typename Field> void FacadeDataset::fill(OptionTable<T>& table, Field CatalogueEntry::*field)
{
    const std::span<const CatalogueEntry> entries = catalogue();
    for (std::size_t line = 0; line < entries.size(); ++line)
        table.set(static_cast<int>(line) + 1, static_cast<T>(entries[line].*field));
}

void FacadeDataset::load_peakheating() { fill(PeakHeating, peakHeatingFigures()); }
void FacadeDataset::Load_PeakCooling() { fill(PeakCooling, peakCoolingFigures()); }
void FacadeDataset::Load_PeakSolar() { fill(PeakSolar, peakSolarFigures()); }
void FacadeDataset::Load_AnnualHeating() { fill(AnnualHeating, annualHeatingFigures()); }
void FacadeDataset::Load_AnnualCooling() { fill(AnnualCooling, annualCoolingFigures()); }
void FacadeDataset::Load_DaylightFactors() { fill(DaylightFactors, &CatalogueEntry::daylightFactor); }
void FacadeDataset::Load_GlzTypes() { fill(GlzTypes, &CatalogueEntry::glazingType); }
void FacadeDataset::Load_GlzShding() { fill(GlzShding, &CatalogueEntry::shading); }
void FacadeDataset::Load_FacCost() { fill(FacCost, &CatalogueEntry::cost); }
void FacadeDataset::Load_CostIndex() { fill(CostIndex, &CatalogueEntry::costIndex); }

}  // namespace vitrana
