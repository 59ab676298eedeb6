/*
 * Finds the time steps of a run's weather-file period and adds up report variables over them. read
 * keeps the environments of type 3 and notes the length of each of their steps in m_stepSeconds,
 * at the step's TimeIndex, where 0 stands for a step outside the period. totals relies on that
 * vector: it goes through ReportData once and looks up each row's step there and its variable in a
 * list of roles, so no SQL join is needed.
 */
#include "core/import/RunPeriod.h"

#include "core/import/RunFigures.h"

#include <algorithm>
#include <map>

namespace vitrana::import {
namespace {

// What a report variable adds to: nothing, or one of the totals.
enum class Role : unsigned char { None, Heating, Cooling, Solar };

// A TimeIndex past this is taken for damage: a year of one-minute steps
// has about half a million.
constexpr double MaxTimeIndex = 4.0e6;

// Each dictionary index the request names and what it adds to.
std::vector<Role> rolesOf(const SeriesRequest& request)
{
    std::vector<Role> roles;
    for (const auto& [indices, role] :
         {std::pair{&request.heating, Role::Heating}, std::pair{&request.cooling, Role::Cooling},
          std::pair{&request.solar, Role::Solar}}) {
        for (long long index : *indices) {
            // Grows to the largest index named, with None in the gaps: indices 7 and 9 give ten
            // places, of which 8 and those below 7 add to nothing.
            roles.resize(std::max(roles.size(), static_cast<std::size_t>(index) + 1), Role::None);
            roles[static_cast<std::size_t>(index)] = role;
        }
    }
    return roles;
}

std::size_t checkedIndex(double index, const char* table)
{
    // The negation also refuses NaN. The check comes before the conversion and bounds the vector
    // sized from the index to about 32 MB.
    if (!(index >= 0.0 && index <= MaxTimeIndex))
        throw RunFileError(std::string("the run's ") + table + " holds a TimeIndex of " + std::to_string(index),
                           "the whole file as EnergyPlus wrote it");
    return static_cast<std::size_t>(index);
}

}  // namespace

std::optional<RunPeriod> RunPeriod::read(RunDatabase& run)
{
    std::vector<double> environments;
    // Read in full first, because the pass over Time below compares each row with this list.
    run.each("SELECT EnvironmentPeriodIndex FROM EnvironmentPeriods WHERE EnvironmentType = 3", {}, MaxRunZones,
             "EnvironmentPeriods", [&](const RunRow& row) { environments.push_back(row.number(0)); });
    RunPeriod period;
    std::map<double, std::pair<double, double>> dayRanges;
    // A NULL WarmupFlag counts as not warm-up, so the step is kept.
    run.eachNumbers("TimeIndex, Interval, SimulationDays, EnvironmentPeriodIndex",
                    "FROM Time WHERE IFNULL(WarmupFlag, 0) = 0", "Time", [&](const RunDatabase::Numbers& row) {
                        if (std::find(environments.begin(), environments.end(), row[3]) == environments.end())
                            return;
                        const std::size_t index = checkedIndex(row[0], "Time");
                        if (index >= period.m_stepSeconds.size())
                            period.m_stepSeconds.resize(index + 1, 0.0);
                        // Interval is in minutes: 60 gives 3600 s.
                        period.m_stepSeconds[index] = row[1] * 60.0;
                        // Only an environment's first row creates its range, with both ends on
                        // that day; later rows widen it.
                        auto [range, added] = dayRanges.try_emplace(row[3], row[2], row[2]);
                        range->second = {std::min(range->second.first, row[2]), std::max(range->second.second, row[2])};
                    });
    if (dayRanges.empty())
        return std::nullopt;
    // Both ends count: days 1 to 365 give 364 + 1 = 365. Several environments are added together.
    for (const auto& [environment, range] : dayRanges)
        period.m_days += static_cast<int>(range.second - range.first) + 1;
    return period;
}

SeriesTotals RunPeriod::totals(RunDatabase& run, const SeriesRequest& request) const
{
    SeriesTotals totals;
    const std::vector<Role> roles = rolesOf(request);
    // With no variable asked for, the pass over ReportData, often the longest table, is spared.
    if (roles.empty())
        return totals;
    std::vector<double> solarByStep(request.solar.empty() ? 0 : m_stepSeconds.size(), 0.0);
    const auto entries = static_cast<double>(roles.size());
    // The fixed 0 fills the fourth place, as the function behind eachNumbers takes four values.
    run.eachNumbers("ReportDataDictionaryIndex, TimeIndex, Value, 0", "FROM ReportData", "ReportData",
                    [&](const RunDatabase::Numbers& row) {
                        if (!(row[0] >= 0.0 && row[0] < entries))
                            return;
                        const std::size_t step = checkedIndex(row[1], "ReportData");
                        // Drops the rows of warm-up and of other environments, whose steps read
                        // left at 0 or beyond the end.
                        if (step >= m_stepSeconds.size() || m_stepSeconds[step] == 0.0)
                            return;
                        const double value = row[2];
                        switch (roles[static_cast<std::size_t>(row[0])]) {
                        case Role::None: break;
                        case Role::Heating: totals.heating += value; break;
                        case Role::Cooling: totals.cooling += value; break;
                        case Role::Solar:
                            // Zones add up within a step. An energy becomes a mean rate first:
                            // 1800000 J over 3600 s are 500 W.
                            solarByStep[step] += request.solarIsEnergy ? value / m_stepSeconds[step] : value;
                            break;
                        }
                    });
    for (std::size_t step = 0; step < solarByStep.size(); ++step) {
        // Steps outside the period are skipped; one inside it without a solar row counts as 0.
        if (m_stepSeconds[step] != 0.0)
            totals.solarPeak = std::max(totals.solarPeak.value_or(solarByStep[step]), solarByStep[step]);
    }
    return totals;
}

}  // namespace vitrana::import
