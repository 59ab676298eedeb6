/*
 * Works out what a study's runs have in common and puts it into words, as source lines and as a
 * list of criteria. A figure is taken when each distinct run gives it and no copied column bears
 * its name; figuresTaken() applies that test for the criteria, and figureLine() tells its outcome
 * for the source lines, so the two must agree. The summary keeps references to the table, columns
 * and rows and pointers to the runs, so the caller must keep them alive while it is in use.
 */
#include "core/import/StudySources.h"

#include "core/import/ImportText.h"

#include "core/dataset/Options.h"

#include <algorithm>
#include <set>

namespace vitrana::import {
namespace {

constexpr std::size_t RunsNamed = 5;

std::string_view unitOf(RunFigure figure)
{
    return figure == RunFigure::AnnualHeating || figure == RunFigure::AnnualCooling ? "kWh/m²" : "W/m²";
}

// The unit a copied dataset column carries: the built-in ones', or the one
// an own criterion's header "key (unit, lower)" gives.
std::string copiedUnit(const std::string& header)
{
    if (header == "cost")
        return "£/m²";
    if (header == "daylight_factor")
        return "%";
    // The first " (" and the last ", " bound the unit, so a unit may hold a comma itself: "gwp
    // (kg, CO2, lower)" gives "kg, CO2".
    const std::size_t open = header.find(" (");
    const std::size_t comma = header.rfind(", ");
    if (open == std::string::npos || comma == std::string::npos || comma < open)
        return "";
    // For "gwp (kg, lower)" open is 3 and comma 7, so two characters are taken from position 5:
    // "kg". A comma after the opening stands at least two characters on, so the length can't wrap
    // around.
    return header.substr(open + 2, comma - open - 2);
}

}  // namespace

StudySummary::StudySummary(std::string study, const TextTable& table, const StudyColumns& columns,
                           const std::vector<StudyRow>& rows, const std::vector<const StudyRun*>& runs,
                           std::string daylightColumn)
    : m_study(std::move(study)), m_table(table), m_columns(columns), m_rows(rows),
      m_daylightColumn(std::move(daylightColumn))
{
    // Runs are told apart by address, not by path, so rows that share a run must pass the same
    // StudyRun object for it to count once. The set only answers whether a run was seen; the
    // vector keeps the order.
    std::set<const StudyRun*> seen;
    for (const StudyRun* run : runs) {
        if (seen.insert(run).second)
            m_runs.push_back(run);
    }
}

bool StudySummary::givenByStudy(RunFigure figure) const
{
    // The enum's value serves as the index here and in a reading's figures, so RunFigure,
    // RunFigureColumns and the figures must keep one order.
    const std::string_view column = RunFigureColumns[static_cast<std::size_t>(figure)];
    return std::any_of(m_columns.copied.begin(), m_columns.copied.end(),
                       [&](std::size_t position) { return m_table.header[position] == column; });
}

std::vector<RunFigure> StudySummary::figuresTaken() const
{
    std::vector<RunFigure> figures;
    for (std::size_t f = 0; f < RunFigureCount; ++f) {
        const auto figure = static_cast<RunFigure>(f);
        // One run without the figure rules it out for the whole study, as a column needs a value
        // in each row.
        const bool everyRun = std::all_of(m_runs.begin(), m_runs.end(),
                                          [&](const StudyRun* run) { return run->reading.figures[f].has_value(); });
        if (everyRun && !givenByStudy(figure))
            figures.push_back(figure);
    }
    return figures;
}

std::vector<std::string> StudySummary::runsWhere(const std::function<bool(const StudyRun&)>& test) const
{
    std::vector<std::string> names;
    for (const StudyRun* run : m_runs) {
        if (test(*run))
            names.push_back(run->results);
    }
    return names;
}

std::string StudySummary::figureLine(RunFigure figure) const
{
    const auto f = static_cast<std::size_t>(figure);
    const std::string column(RunFigureColumns[f]);
    // The study's own column is tested first: it wins even when some or all runs lack the figure.
    if (givenByStudy(figure))
        return column + ": the study's column, as it is";
    const std::vector<std::string> lacking = runsWhere([&](const StudyRun& run) { return !run.reading.figures[f]; });
    if (!lacking.empty())
        return column + ": left out, as not every run gives it; lacking in " + listText(lacking, RunsNamed);
    std::string line = column + " (" + std::string(unitOf(figure)) + "): ";
    for (FigureRule rule : {FigureRule::DesignLoad, FigureRule::IdealLoads, FigureRule::EndUses, FigureRule::SolarRate,
                            FigureRule::SolarEnergy}) {
        // Each run has the figure by now, since the return above covers the lacking ones, so the
        // optional can be dereferenced.
        const std::vector<std::string> runs =
            runsWhere([&](const StudyRun& run) { return run.reading.figures[f]->rule == rule; });
        if (runs.empty())
            continue;
        // The line ends in the space of ": " until a first rule text has been added, so the
        // separator is put only between rules.
        if (line.back() != ' ')
            line += "; ";
        line += ruleText(figure, rule);
        // The count and the names are given only when the runs differ in rule; with one rule for
        // all, its text stands alone.
        if (runs.size() < m_runs.size())
            line += " (" + std::to_string(runs.size()) + " runs: " + listText(runs, RunsNamed) + ")";
    }
    return line;
}

std::vector<std::string> StudySummary::copiedColumns() const
{
    std::vector<std::string> names;
    for (std::size_t position : m_columns.copied)
        names.push_back(m_table.header[position]);
    return names;
}

std::vector<std::string> StudySummary::sourceLines() const
{
    // Counts on a full grid, one row for each option and orientation: 24 rows at 8 orientations
    // make 3 options. The division drops a remainder.
    const std::size_t options = m_rows.size() / OrientationCount;
    std::vector<std::string> lines = {"EnergyPlus study " + m_study + ": " + optionCountText(static_cast<int>(options))
                                      + " at 8 orientations, " + std::to_string(m_runs.size()) + " runs"};
    // A vector with a linear search keeps the versions in the order the runs first show them,
    // which a set would not.
    std::vector<std::string> versions;
    for (const StudyRun* run : m_runs) {
        if (std::find(versions.begin(), versions.end(), run->reading.version) == versions.end())
            versions.push_back(run->reading.version);
    }
    for (const std::string& version : versions) {
        const std::vector<std::string> runs =
            runsWhere([&](const StudyRun& run) { return run.reading.version == version; });
        lines.push_back(version + ": " + (versions.size() == 1 ? "every run" : listText(runs, RunsNamed)));
    }
    lines.push_back(m_columns.zones ? "zones taken: those each row's zones column names, or all where it names none"
                                    : "zones taken: every zone of each run");
    // Each figure gets a line, also when it is left out or comes from the study's own column.
    for (std::size_t f = 0; f < RunFigureCount; ++f)
        lines.push_back(figureLine(static_cast<RunFigure>(f)));
    if (m_daylightColumn == "daylight_factor")
        lines.emplace_back("daylight_factor (%): the mean of the values in each row's daylight file");
    else if (!m_daylightColumn.empty())
        lines.push_back(m_daylightColumn
                        + ": the mean of the values in each row's daylight file, which differs "
                          "between an option's orientations, as a dataset's daylight_factor cannot");
    if (!m_columns.copied.empty())
        lines.push_back("from the study's own columns, as they are: " + listText(copiedColumns(), 40));
    const std::vector<std::string> sizingOnly =
        runsWhere([](const StudyRun& run) { return !run.reading.runPeriodDays; });
    if (!sizingOnly.empty())
        lines.push_back("runs of sizing periods only, without a weather-file run period, so without annual and solar "
                        "figures: "
                        + listText(sizingOnly, RunsNamed));
    std::vector<std::string> shortRuns;
    for (const StudyRun* run : m_runs) {
        // Runs without a run period have no day count and are named in the line above, so they are
        // not listed here; a run of exactly 365 days is not short.
        if (run->reading.runPeriodDays && *run->reading.runPeriodDays < 365)
            shortRuns.push_back(run->results + " (" + std::to_string(*run->reading.runPeriodDays) + " days)");
    }
    if (!shortRuns.empty())
        lines.push_back("runs whose run period is shorter than a year, read as they are: "
                        + listText(shortRuns, RunsNamed));
    const std::vector<std::string> outside = runsWhere([](const StudyRun& run) { return run.outside; });
    if (!outside.empty())
        lines.push_back("runs outside the study's folder: " + listText(outside, RunsNamed));
    return lines;
}

// The copied columns come first, then the daylight mean, then the figures taken from the runs.
std::vector<ImportedCriterion> StudySummary::criteria() const
{
    std::vector<ImportedCriterion> criteria;
    for (const std::string& column : copiedColumns())
        criteria.push_back({column, copiedUnit(column), "the study's column"});
    if (!m_daylightColumn.empty())
        criteria.push_back({m_daylightColumn, "%", "the mean of each row's daylight file"});
    for (RunFigure figure : figuresTaken()) {
        const auto f = static_cast<std::size_t>(figure);
        // The first run's rule stands for all runs here, while figureLine() lists each rule where
        // they differ. This needs at least one run as soon as a figure is taken.
        const FigureRule rule = m_runs.front()->reading.figures[f]->rule;
        criteria.push_back({std::string(RunFigureColumns[f]), std::string(unitOf(figure)), ruleText(figure, rule)});
    }
    return criteria;
}

}  // namespace vitrana::import
