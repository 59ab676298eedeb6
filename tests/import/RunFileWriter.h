#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vitrana::fixtures {

// Writes small eplusout.sql files with the tables, columns and view that
// EnergyPlus writes to its SQLite output, filled from a description of a
// run: its zones, its design loads, its report variables over a run period
// and its annual end uses. Tests and benchmarks describe the run they need
// and write it into a temporary folder.

struct RunZone {
    std::string name;
    double floorArea = 0.0;
    int multiplier = 1;
    int listMultiplier = 1;
};

// A report variable of one key: the same value at every step of the run
// period but for the steps listed (counted from 0).
struct RunVariable {
    std::string key;
    std::string name;
    std::string units;
    // "Hourly", "Zone Timestep", "Daily", "Monthly", "Run Period"...
    std::string frequency = "Hourly";
    double each = 0.0;
    std::map<int, double> at;
    // A value reported on every warm-up step and every design-day step,
    // which a reader must not count.
    double outsideRunPeriod = 1.0e12;
};

// A row of a tabular report, as TabularDataWithStrings shows it.
struct TabularRow {
    std::string report;
    std::string reportFor = "Entire Facility";
    std::string table;
    std::string row;
    std::string column;
    std::string units;
    // Written as EnergyPlus writes it: text padded with blanks.
    std::string value;
};

struct RunDescription {
    std::string version = "EnergyPlus, Version 23.2.0-7636e6b3e9, YMD=2023.09.29 10:00";
    std::vector<RunZone> zones;
    // Design loads in W by zone name, as HVACSizingSummary reports them.
    std::map<std::string, double> heatingLoads;
    std::map<std::string, double> coolingLoads;
    // Without it, the TabularData, Strings and StringTypes tables and the
    // view are not written at all.
    bool tabularReports = true;
    std::vector<TabularRow> extraTabularRows;
    // Days of the weather-file run period; 0 for a run of sizing periods
    // only. Steps are hourly unless the timestep says otherwise.
    int runPeriodDays = 365;
    int stepMinutes = 60;
    // Warm-up days before the run period, flagged WarmupFlag 1.
    int warmupDays = 2;
    std::vector<RunVariable> variables;
};

// The padded text EnergyPlus writes for a tabular value: "     1234.56".
std::string tabularValue(double value);

// The annual end uses of a run in kWh and its conditioned area in m²,
// written as the AnnualBuildingUtilityPerformanceSummary's "End Uses" (in
// GJ, as EnergyPlus reports SI units) and "Building Area" tables.
std::vector<TabularRow> endUseRows(double heatingKWh, double coolingKWh, double conditionedArea);

// Writes the run to path (which must not exist yet). Throws
// std::runtime_error when SQLite fails.
void writeRunFile(const std::string& path, const RunDescription& run);

}  // namespace vitrana::fixtures
