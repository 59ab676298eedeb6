/*
 * Works out a run's peak and annual figures per m² from its SQLite tables. RunReader's constructor
 * checks the tables, marks the zones taken and sums their floor area, by which most figures are
 * divided. read then takes the design loads from the tabular reports and, if the run has a
 * weather-file period, picks report variables from the dictionary and lets RunPeriod add up their
 * rows. Annual heating and cooling without such variables fall back on the whole building's End
 * Uses table. A figure with no data stays empty, while a wrong unit or an unreadable number in a
 * row that is used throws.
 */
#include "core/import/RunFigures.h"
#include "core/dataset/SpreadsheetNumber.h"

#include "core/import/ImportText.h"
#include "core/import/RunPeriod.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vitrana::import {
namespace {

// 1000 W for 3600 s.
constexpr double JoulesPerKWh = 3.6e6;
// A foot is 0.3048 m, and 0.3048 squared is this.
constexpr double SquareMetresPerSquareFoot = 0.09290304;

const std::string HeatingEnergy = "Zone Ideal Loads Supply Air Total Heating Energy";
const std::string CoolingEnergy = "Zone Ideal Loads Supply Air Total Cooling Energy";
const std::string SolarRate = "Zone Windows Total Transmitted Solar Radiation Rate";
const std::string SolarEnergy = "Zone Windows Total Transmitted Solar Radiation Energy";

// How fine a reporting frequency is: the smaller, the finer; hourly and
// finer are at most FinestForPeaks.
constexpr int FinestForPeaks = 2;
int frequencyRank(std::string_view frequency)
{
    static const std::map<std::string, int, std::less<>> ranks = {{"each call", 0},  {"hvac system timestep", 0},
                                                                  {"detailed", 0},   {"zone timestep", 1},
                                                                  {"timestep", 1},   {"hourly", 2},
                                                                  {"daily", 3},      {"monthly", 4},
                                                                  {"run period", 5}, {"runperiod", 5},
                                                                  {"annual", 6},     {"yearly", 6}};
    const auto found = ranks.find(lowerText(trimmedField(frequency)));
    // An unknown frequency ranks as coarser than all the known ones: it is not used for a peak,
    // but can still be the entry chosen for a total.
    return found == ranks.end() ? 7 : found->second;
}

// A zone of the run, whether asked for or not: keys are matched against all of them, so that a key
// of a zone not taken is not given to a taken one with a shorter name.
struct Zone {
    std::string name;
    // In m², with the zone's multipliers already applied.
    double floorArea = 0.0;
    bool taken = false;
};

// A report variable of a zone taken.
struct Entry {
    // The ReportDataDictionaryIndex, by which RunPeriod finds the variable's rows in ReportData.
    long long index = 0;
    std::string name;
    int frequency = 0;
    // A position in m_zones, which must therefore not be reordered or shortened once entries are
    // read.
    std::size_t zone = 0;
};

class RunReader {
public:
    // m_narrowed tells whether names were given at all, so it is true even when they cover every
    // zone.
    RunReader(RunDatabase& run, const std::vector<std::string>& zoneNames) : m_run(run), m_narrowed(!zoneNames.empty())
    {
        checkTables();
        readZones(zoneNames);
    }

    RunReading read()
    {
        RunReading reading;
        reading.version = version();
        readDesignLoads(reading);
        // A run of sizing periods only ends here with its design loads; the End Uses fallback is
        // not tried for it either.
        if (const std::optional<RunPeriod> period = RunPeriod::read(m_run)) {
            reading.runPeriodDays = period->days();
            // Must come before readSeries, which chooses among the entries gathered here.
            readEntries();
            readSeries(reading, *period);
        }
        return reading;
    }

private:
    void checkTables()
    {
        // Looked for before any query, so that a missing table is told by name and with the
        // setting that would write it, not as an SQL error.
        for (const char* table :
             {"Simulations", "Zones", "EnvironmentPeriods", "Time", "ReportDataDictionary", "ReportData"}) {
            if (!m_run.hasTable(table))
                throw RunFileError(std::string("the run has no table ") + table,
                                   "an EnergyPlus SQLite output, with Output:SQLite set to SimpleAndTabular");
        }
        if (!m_run.hasTable("TabularDataWithStrings"))
            throw RunFileError("the run has no tabular reports",
                               "a run with Output:SQLite set to SimpleAndTabular and its summary reports");
    }

    std::string version()
    {
        std::string text;
        m_run.each("SELECT EnergyPlusVersion FROM Simulations ORDER BY SimulationIndex LIMIT 1", {}, 1, "Simulations",
                   [&](const RunRow& row) { text = std::string(trimmedField(row.text(0))); });
        // Covers a table with no row as well as a blank or NULL version.
        return text.empty() ? "an unknown EnergyPlus version" : text;
    }

    void readZones(const std::vector<std::string>& names)
    {
        // A zone of 100 m² with multipliers 2 and 3 counts as 600 m². With no names given, each
        // zone is marked as taken while it is read.
        m_run.each("SELECT ZoneName, FloorArea * Multiplier * ListMultiplier FROM Zones ORDER BY ZoneIndex", {},
                   MaxRunZones, "Zones", [&](const RunRow& row) {
                       m_zones.push_back({std::string(trimmedField(row.text(0))), row.number(1), names.empty()});
                   });
        for (const std::string& name : names)
            take(name);
        // Summed over the zones and not over the names, so a zone named twice counts once.
        for (const Zone& zone : m_zones)
            m_floorArea += zone.taken ? zone.floorArea : 0.0;
        // Written as a negation so that NaN fails too. Past this point the area can be divided by
        // without a check.
        if (!(m_floorArea > 0.0))
            throw RunFileError("the floor area of the zones taken is " + std::to_string(m_floorArea) + " m²",
                               "zones with a floor area above 0");
    }

    void take(const std::string& name)
    {
        // If two zones differ only in case, the first by ZoneIndex is taken.
        const auto found = std::find_if(m_zones.begin(), m_zones.end(),
                                        [&](const Zone& zone) { return sameIgnoringCase(zone.name, name); });
        if (found == m_zones.end()) {
            std::vector<std::string> known;
            for (const Zone& zone : m_zones)
                known.push_back(zone.name);
            throw RunFileError("the run has no zone \"" + name + "\"", "one of its zones: " + listText(known, 8));
        }
        found->taken = true;
    }

    // The zone a key names: the zone's name alone, or followed by a blank
    // or "_" and more; the longest such name among the run's zones.
    std::optional<std::size_t> zoneOfKey(std::string_view key) const
    {
        const std::string lowerKey = lowerText(trimmedField(key));
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < m_zones.size(); ++i) {
            const std::string name = lowerText(m_zones[i].name);
            // The character after the name must end it: "Core Ideal Loads" fits zone "Core",
            // "Core2 Ideal Loads" does not.
            const bool fits = lowerKey == name
                              || (lowerKey.size() > name.size() && lowerKey.starts_with(name)
                                  && (lowerKey[name.size()] == ' ' || lowerKey[name.size()] == '_'));
            // With zones "Core" and "Core North", the key "CORE NORTH IDEAL LOADS" fits both, and
            // the longer name wins. At equal length the earlier zone stays.
            if (fits && (!best || name.size() > m_zones[*best].name.size()))
                best = i;
        }
        return best;
    }

    bool isTakenZone(std::string_view name) const
    {
        // The whole name must match here, with no suffix allowed as in zoneOfKey.
        return std::any_of(m_zones.begin(), m_zones.end(), [&](const Zone& zone) {
            return zone.taken && sameIgnoringCase(zone.name, trimmedField(name));
        });
    }

    static double tabularNumber(const std::string& text, const std::string& what)
    {
        // The tabular reports hold their values as text; one that cannot be read throws, since
        // counting it as 0 would lower a sum unnoticed.
        const std::optional<double> value = fieldNumber(text, false);
        if (!value)
            throw RunFileError(what + " \"" + std::string(trimmedField(text)) + "\" is not a number",
                               "a number, as EnergyPlus writes it");
        return *value;
    }

    void readDesignLoads(RunReading& reading)
    {
        for (const auto& load : {std::pair{RunFigure::PeakHeating, "Zone Sensible Heating"},
                                 std::pair{RunFigure::PeakCooling, "Zone Sensible Cooling"}}) {
            // Named copies, not bindings: the lambda below captures them.
            const RunFigure figure = load.first;
            const char* const table = load.second;
            // Empty until a row of a taken zone is found, so that a load of 0 gives the figure 0
            // and no rows give no figure.
            std::optional<double> sum;
            m_run.each("SELECT RowName, Units, Value FROM TabularDataWithStrings WHERE ReportName = "
                       "'HVACSizingSummary' AND ReportForString = 'Entire Facility' AND TableName = ?1 AND "
                       "ColumnName = 'Calculated Design Load'",
                       {table}, MaxRunZones, table, [&](const RunRow& row) {
                           // Rows that name no taken zone are passed over before their unit or
                           // value is read, so nothing in them can fail the reading.
                           if (!isTakenZone(row.text(0)))
                               return;
                           const std::string what = std::string(table) + " of " + row.text(0);
                           expectUnit(what, row.text(1), "W");
                           sum = sum.value_or(0.0) + tabularNumber(row.text(2), what);
                       });
            // Loads of 3000 W and 2000 W over 250 m² give 20 W per m².
            if (sum)
                set(reading, figure, *sum / m_floorArea, FigureRule::DesignLoad);
        }
    }

    static void expectUnit(const std::string& what, const std::string& unit, const std::string& expected)
    {
        // Nothing is converted here: the unit must match exactly, case included, once the blanks
        // around it are gone.
        if (trimmedField(unit) != expected)
            throw RunFileError(what + " is in \"" + unit + "\"", "values in " + expected);
    }

    static void set(RunReading& reading, RunFigure figure, double value, FigureRule rule)
    {
        // The enumerator is the position in figures, so the order of RunFigure and RunFigureCount
        // must stay in step with the array.
        reading.figures[static_cast<std::size_t>(figure)] = RunValue{value, rule};
    }

    void readEntries()
    {
        m_run.each(
            "SELECT ReportDataDictionaryIndex, KeyValue, Name, ReportingFrequency, Units FROM "
            "ReportDataDictionary WHERE IsMeter = 0 AND Name IN (?1, ?2, ?3, ?4)",
            {HeatingEnergy, CoolingEnergy, SolarRate, SolarEnergy}, MaxRunRows, "ReportDataDictionary",
            [&](const RunRow& row) {
                // The zone is settled first, so variables of zones not taken are dropped without a
                // look at their unit.
                const std::optional<std::size_t> zone = zoneOfKey(row.text(1));
                if (!zone || !m_zones[*zone].taken)
                    return;
                const std::string name = row.text(2);
                // Of the four variables asked for, only the solar rate is a power; the other three
                // are energies.
                expectUnit(name + " of " + row.text(1), row.text(4), name == SolarRate ? "W" : "J");
                m_entries.push_back({static_cast<long long>(row.number(0)), name, frequencyRank(row.text(3)), *zone});
            });
    }

    // The entries of a variable, one per zone: the coarsest when coarsest
    // is true (any frequency adds up to the same total, the coarsest with
    // the fewest rows), else the finest frequency hourly or finer.
    std::vector<long long> chosenEntries(const std::string& name, bool coarsest) const
    {
        std::map<std::size_t, const Entry*> byZone;
        // Starting from the hourly rank keeps coarser series out of the peaks: when all entries
        // are daily, rank 3, none equals 2 and the list is empty.
        int finest = FinestForPeaks;
        for (const Entry& e : m_entries) {
            if (e.name != name)
                continue;
            finest = std::min(finest, e.frequency);
            // A reference into the map: a zone met for the first time gets a null slot, which the
            // assignment below fills. For a zone with an hourly and a monthly entry, ranks 2 and
            // 4, the monthly one stays. Adding both would count the energy twice.
            const Entry*& chosen = byZone[e.zone];
            if (!chosen || e.frequency > chosen->frequency)
                chosen = &e;
        }
        std::vector<long long> indices;
        for (const Entry& e : m_entries) {
            // Comparing addresses picks the very entry chosen above, so two entries of equal rank
            // in a zone still give one index. at cannot fail, as the first loop made a slot for
            // each zone with this name.
            if (e.name == name && (coarsest ? byZone.at(e.zone) == &e : e.frequency == finest))
                indices.push_back(e.index);
        }
        return indices;
    }

    void readSeries(RunReading& reading, const RunPeriod& period)
    {
        // Totals can use the coarsest series, but a peak needs a fine one, as a long interval
        // averages it away.
        SeriesRequest request{chosenEntries(HeatingEnergy, true), chosenEntries(CoolingEnergy, true),
                              chosenEntries(SolarRate, false), false};
        // The energy stands in only when no rate is reported hourly or finer; the flag makes
        // RunPeriod divide each value by the length of its step.
        if (request.solar.empty()) {
            request.solar = chosenEntries(SolarEnergy, false);
            request.solarIsEnergy = true;
        }
        const SeriesTotals totals = period.totals(m_run, request);
        for (const auto& [figure, indices, joules, endUse] :
             {std::tuple{RunFigure::AnnualHeating, &request.heating, totals.heating, "Heating"},
              std::tuple{RunFigure::AnnualCooling, &request.cooling, totals.cooling, "Cooling"}}) {
            // The presence of variables decides, not the total, so zones that needed no heating
            // give 0. As an example, 7.2e9 J over 100 m² are 2000 kWh, or 20 kWh per m². The End
            // Uses cover the entire facility and so cannot stand for a choice of zones.
            if (!indices->empty())
                set(reading, figure, joules / JoulesPerKWh / m_floorArea, FigureRule::IdealLoads);
            else if (!m_narrowed)
                readEndUse(reading, figure, endUse);
        }
        // The peak is the largest sum of the zones at one step, not the sum of peaks they reach at
        // different times.
        if (totals.solarPeak)
            set(reading, RunFigure::PeakSolar, *totals.solarPeak / m_floorArea,
                request.solarIsEnergy ? FigureRule::SolarEnergy : FigureRule::SolarRate);
    }

    static std::optional<double> kWhPerUnit(std::string_view unit)
    {
        static const std::map<std::string, double, std::less<>> factors = {
            {"kWh", 1.0}, {"MJ", 1.0 / 3.6}, {"GJ", 1000.0 / 3.6}, {"J", 1.0 / JoulesPerKWh}, {"kBtu", 0.29307107017}};
        const auto found = factors.find(trimmedField(unit));
        // No factor means a unit that is not among these energies, and readEndUse then leaves the
        // cell out instead of failing.
        return found == factors.end() ? std::nullopt : std::optional<double>(found->second);
    }

    void readEndUse(RunReading& reading, RunFigure figure, const std::string& endUse)
    {
        std::optional<double> kWh;
        m_run.each("SELECT ColumnName, Units, Value FROM TabularDataWithStrings WHERE ReportName = "
                   "'AnnualBuildingUtilityPerformanceSummary' AND ReportForString = 'Entire Facility' AND "
                   "TableName = 'End Uses' AND RowName = ?1",
                   {endUse}, MaxRunZones, "End Uses", [&](const RunRow& row) {
                       // The row has one cell per column of the table, and the energies are added:
                       // 10 GJ and 3.6 GJ give 2777.8 + 1000 = 3777.8 kWh.
                       if (const std::optional<double> factor = kWhPerUnit(row.text(1)))
                           kWh = kWh.value_or(0.0)
                                 + *factor * tabularNumber(row.text(2), "End Uses " + endUse + " " + row.text(0));
                   });
        const std::optional<double> area = conditionedArea();
        // Divided by the building's conditioned area, not by m_floorArea; if either value is
        // absent, the figure stays empty.
        if (kWh && area)
            set(reading, figure, *kWh / *area, FigureRule::EndUses);
    }

    std::optional<double> conditionedArea()
    {
        std::optional<double> area;
        m_run.each("SELECT Units, Value FROM TabularDataWithStrings WHERE ReportName = "
                   "'AnnualBuildingUtilityPerformanceSummary' AND ReportForString = 'Entire Facility' AND "
                   "TableName = 'Building Area' AND RowName = 'Net Conditioned Building Area' AND ColumnName = 'Area'",
                   {}, 1, "Building Area", [&](const RunRow& row) {
                       const double value = tabularNumber(row.text(1), "Net Conditioned Building Area");
                       // The row's text is a copy: the trimmed view must not outlive it.
                       const std::string unitText = row.text(0);
                       const std::string_view unit = trimmedField(unitText);
                       // 1000 ft2 become 92.9 m². In the last branch the unit is neither of the
                       // two, so expectUnit throws there.
                       if (unit == "ft2")
                           area = value * SquareMetresPerSquareFoot;
                       else if (unit == "m2")
                           area = value;
                       else
                           expectUnit("Net Conditioned Building Area", row.text(0), "m2");
                   });
        // An area of 0 or less counts as none, which keeps readEndUse from dividing by it.
        return area && *area > 0.0 ? area : std::nullopt;
    }

    // Only a reference, so the database must outlive the reader.
    RunDatabase& m_run;
    bool m_narrowed;
    std::vector<Zone> m_zones;
    double m_floorArea = 0.0;
    std::vector<Entry> m_entries;
};

}  // namespace

RunReading readRunFigures(RunDatabase& run, const std::vector<std::string>& zoneNames)
{
    // The reader lasts for this call only; the reading it returns holds its own values.
    return RunReader(run, zoneNames).read();
}

std::string ruleText(RunFigure figure, FigureRule rule)
{
    // Also false for PeakSolar, which does no harm as the two solar rules do not use it.
    const bool heating = figure == RunFigure::PeakHeating || figure == RunFigure::AnnualHeating;
    switch (rule) {
    case FigureRule::DesignLoad:
        return std::string("HVACSizingSummary, Zone Sensible ") + (heating ? "Heating" : "Cooling")
               + ", Calculated Design Load (W) of the zones taken, per m² of their floor area";
    case FigureRule::IdealLoads:
        return std::string("Zone Ideal Loads Supply Air Total ") + (heating ? "Heating" : "Cooling")
               + " Energy (J) of the zones taken over the run period, in kWh per m² of their floor area";
    case FigureRule::EndUses:
        return std::string("AnnualBuildingUtilityPerformanceSummary, End Uses, ") + (heating ? "Heating" : "Cooling")
               + " (kWh) per m² of Net Conditioned Building Area";
    case FigureRule::SolarRate:
        return "the largest Zone Windows Total Transmitted Solar Radiation Rate (W) of the zones taken over the run "
               "period, per m² of their floor area";
    case FigureRule::SolarEnergy:
        return "the largest Zone Windows Total Transmitted Solar Radiation Energy (J) of the zones taken over the run "
               "period over its reporting interval, per m² of their floor area";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace vitrana::import
