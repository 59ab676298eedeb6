#include "StudyFixture.h"

#include "core/import/EnergyPlusStudy.h"

#include "core/dataset/DatasetFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vitrana::import {
namespace {

using fixtures::RunDescription;
using fixtures::TemporaryFolder;

// The cell of a dataset's row under a column, or "" when there is no such
// column.
std::string cell(const ImportedDataset& d, std::size_t row, const std::string& column)
{
    const auto at = std::find(d.header.begin(), d.header.end(), column);
    return at == d.header.end() ? "" : d.rows.at(row).at(static_cast<std::size_t>(at - d.header.begin()));
}

double number(const ImportedDataset& d, std::size_t row, const std::string& column)
{
    return std::stod(cell(d, row, column));
}

bool hasLine(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

ImportedDataset imported(const std::filesystem::path& study)
{
    ImportResult result = importEnergyPlusStudy(study);
    EXPECT_TRUE(result.dataset) << joined(result.errors);
    return result.dataset ? std::move(*result.dataset) : ImportedDataset{};
}

// A study whose every row names the one run, written beside it.
std::filesystem::path oneRunStudy(const TemporaryFolder& folder, const RunDescription& run,
                                  const std::string& extraHeader = "", const std::string& extraCells = "")
{
    fixtures::writeRunFile((folder.path() / "run.sql").string(), run);
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql", extraHeader, extraCells));
    return folder.path() / "study.csv";
}

TEST(EnergyPlusStudy, HandWorkedFiguresOfThreeOptionsAtEightOrientations)
{
    TemporaryFolder folder;
    const ImportedDataset d = imported(fixtures::writeHandWorkedStudy(folder.path()));
    ASSERT_EQ(d.rows.size(), 24u);
    EXPECT_EQ(d.optionCount, 3);
    EXPECT_EQ(d.header, (std::vector<std::string>{"option", "name", "glazing_type", "shading", "cost",
                                                  "daylight_factor", "orientation", "peak_heating", "peak_cooling",
                                                  "peak_solar", "annual_heating", "annual_cooling"}));
    // Rows 0, 12 and 23 are option 1 North (s = 11), option 2 South (s = 25)
    // and option 3 North West (s = 38); the figures per s are worked out
    // beside the fixture.
    struct Expected {
        std::size_t row;
        const char* option;
        const char* orientation;
        double s;
    };
    for (const Expected& e :
         {Expected{0, "1", "North", 11}, Expected{12, "2", "South", 25}, Expected{23, "3", "North West", 38}}) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(cell(d, e.row, "option"), e.option);
        EXPECT_EQ(cell(d, e.row, "orientation"), e.orientation);
        EXPECT_DOUBLE_EQ(number(d, e.row, "peak_heating"), e.s);
        EXPECT_DOUBLE_EQ(number(d, e.row, "peak_cooling"), 2 * e.s);
        EXPECT_DOUBLE_EQ(number(d, e.row, "peak_solar"), 6 * e.s);
        EXPECT_DOUBLE_EQ(number(d, e.row, "annual_heating"), 0.07008 * e.s);
        EXPECT_DOUBLE_EQ(number(d, e.row, "annual_cooling"), 0.10512 * e.s);
    }
    EXPECT_EQ(cell(d, 12, "name"), "Low-e double, shaded");
    EXPECT_EQ(cell(d, 12, "cost"), "450");
}

TEST(EnergyPlusStudy, SourceLinesNameTheStudyTheVersionAndEachRule)
{
    TemporaryFolder folder;
    const std::filesystem::path study = fixtures::writeHandWorkedStudy(folder.path());
    const ImportedDataset d = imported(study);
    EXPECT_EQ(d.sourceLines.front(), "EnergyPlus study " + study.string() + ": 3 options at 8 orientations, 24 runs");
    EXPECT_TRUE(hasLine(d.sourceLines, "EnergyPlus, Version 23.2.0-7636e6b3e9, YMD=2023.09.29 10:00: every run"));
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_heating (W/m²): HVACSizingSummary, Zone Sensible Heating"));
    EXPECT_TRUE(hasLine(d.sourceLines, "annual_cooling (kWh/m²): Zone Ideal Loads Supply Air Total Cooling Energy"));
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_solar (W/m²): the largest Zone Windows Total Transmitted Solar"));
    EXPECT_TRUE(hasLine(d.sourceLines, "glazing_type, shading, cost, daylight_factor"));
    const std::string text = datasetText(d);
    EXPECT_TRUE(text.starts_with("# source: EnergyPlus study "));
    EXPECT_NE(text.find("\n# source: zones taken: every zone of each run\n"), std::string::npos);
}

// The file written is a dataset: read back, it holds the figures worked
// out by hand, each exactly as imported, and its source lines.
TEST(EnergyPlusStudy, TheFileReadsBackAsADataset)
{
    TemporaryFolder folder;
    const ImportedDataset d = imported(fixtures::writeHandWorkedStudy(folder.path()));
    const DatasetFileResult back = readDatasetText("imported.csv", datasetText(d));
    ASSERT_TRUE(back.dataset) << joined(back.errors);
    const FacadeDataset& data = *back.dataset;
    EXPECT_EQ(data.optionCount(), 3);
    EXPECT_EQ(data.optionName(2), "Low-e double, shaded");
    EXPECT_DOUBLE_EQ(data.PeakHeating(2, 5), 25.0);
    EXPECT_DOUBLE_EQ(data.PeakSolar(3, 8), 6 * 38.0);
    EXPECT_EQ(data.AnnualCooling(1, 1), number(d, 0, "annual_cooling"));
    EXPECT_DOUBLE_EQ(data.FacCost(3), 600.0);
    EXPECT_EQ(data.GlzShding(2), WithShading);
    EXPECT_TRUE(data.provenance().source.starts_with("EnergyPlus study "));
    EXPECT_NE(data.provenance().source.find("; zones taken: every zone of each run; "), std::string::npos);
}

// A run without annual or solar figures still makes a dataset that opens,
// with the peak loads alone.
TEST(EnergyPlusStudy, ADatasetWithSomeFiguresReadsBack)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.runPeriodDays = 0;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), run);
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(2, "run.sql"));
    const DatasetFileResult back = readDatasetText("imported.csv", datasetText(imported(folder.path() / "study.csv")));
    ASSERT_TRUE(back.dataset) << joined(back.errors);
    EXPECT_EQ(back.dataset->optionCount(), 2);
    EXPECT_DOUBLE_EQ(back.dataset->PeakCooling(2, 8), 22.0);
}

// OFFICE alone: 200 m²; heating load 100 s W gives 0.5 s W/m²; its
// heating energy 8.76 s kWh gives 0.0438 s kWh/m². OFFICE CORE's key
// "OFFICE CORE_ZONE_IDEALAIR" begins with "OFFICE " but is OFFICE CORE's.
// The solar peak is 1 000 s W / 200 = 5 s W/m². With s = 11.
TEST(EnergyPlusStudy, AZonesColumnNarrowsEveryFigureToTheZonesNamed)
{
    TemporaryFolder folder;
    const ImportedDataset d = imported(oneRunStudy(folder, fixtures::handWorkedRun(1, 1), ",zones", ",office"));
    EXPECT_DOUBLE_EQ(number(d, 0, "peak_heating"), 5.5);
    EXPECT_DOUBLE_EQ(number(d, 0, "peak_cooling"), 11.0);
    EXPECT_DOUBLE_EQ(number(d, 0, "annual_heating"), 0.0438 * 11);
    EXPECT_DOUBLE_EQ(number(d, 0, "peak_solar"), 55.0);
    EXPECT_TRUE(hasLine(d.sourceLines, "zones taken: those each row's zones column names"));
}

// ListMultiplier counts as Multiplier does: OFFICE 100 m² × 1 × 3 and
// OFFICE CORE 50 m² make 350 m²; heating loads 250 s W over it, s = 11:
// 2 750 / 350 = 7.857142857142857 W/m².
TEST(EnergyPlusStudy, FloorAreaCountsBothMultipliers)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.zones[0].multiplier = 1;
    run.zones[0].listMultiplier = 3;
    const ImportedDataset d = imported(oneRunStudy(folder, run));
    EXPECT_DOUBLE_EQ(number(d, 0, "peak_heating"), 2750.0 / 350.0);
}

// Without ideal loads variables the annual figures come from the End Uses:
// heating 5 000 kWh (1.125 GJ electricity + 3.375 GJ... in GJ: 4.5 + 13.5 =
// 18 GJ = 5 000 kWh) and cooling 9 GJ = 2 500 kWh over a net conditioned
// area of 500 m²: 10 and 5 kWh/m². The water column (m³) is no energy.
TEST(EnergyPlusStudy, EndUsesGiveTheAnnualFiguresWhereTheVariablesAreAbsent)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.variables.erase(run.variables.begin(), run.variables.begin() + 4);
    run.extraTabularRows = fixtures::endUseRows(5000.0, 2500.0, 500.0);
    const ImportedDataset d = imported(oneRunStudy(folder, run));
    EXPECT_NEAR(number(d, 0, "annual_heating"), 10.0, 1e-12);
    EXPECT_NEAR(number(d, 0, "annual_cooling"), 5.0, 1e-12);
    EXPECT_TRUE(hasLine(d.sourceLines, "annual_heating (kWh/m²): AnnualBuildingUtilityPerformanceSummary, End Uses"));
}

// A zones column narrows the run, and the End Uses are the whole
// building's: the annual figures are left out then, and said to be.
TEST(EnergyPlusStudy, EndUsesAreNotTakenForSomeZones)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.variables.erase(run.variables.begin(), run.variables.begin() + 4);
    run.extraTabularRows = fixtures::endUseRows(5000.0, 2500.0, 500.0);
    const ImportedDataset d = imported(oneRunStudy(folder, run, ",zones", ",OFFICE;OFFICE CORE"));
    EXPECT_EQ(cell(d, 0, "annual_heating"), "");
    EXPECT_TRUE(hasLine(d.sourceLines, "annual_heating: left out, as not every run gives it; lacking in run.sql"));
}

// Quarter-hour steps: 900 000 J in 15 minutes is 1 000 W; over 250 m², 4 W/m².
TEST(EnergyPlusStudy, SolarEnergyIsDividedByItsReportingInterval)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.stepMinutes = 15;
    run.runPeriodDays = 10;
    run.variables.resize(2);
    run.variables.push_back({"OFFICE",
                             "Zone Windows Total Transmitted Solar Radiation Energy",
                             "J",
                             "Zone Timestep",
                             0.0,
                             {{100, 900000.0}}});
    const ImportedDataset d = imported(oneRunStudy(folder, run));
    EXPECT_DOUBLE_EQ(number(d, 0, "peak_solar"), 4.0);
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_solar (W/m²): the largest Zone Windows Total Transmitted Solar Radiation "
                                       "Energy (J)"));
    EXPECT_TRUE(hasLine(d.sourceLines, "run period is shorter than a year, read as they are: run.sql (10 days)"));
}

// A daily solar rate is a mean, not a peak: it is not taken.
TEST(EnergyPlusStudy, SolarReportedDailyGivesNoPeak)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.variables.resize(4);
    run.variables.push_back({"OFFICE", "Zone Windows Total Transmitted Solar Radiation Rate", "W", "Daily", 10.0, {}});
    const ImportedDataset d = imported(oneRunStudy(folder, run));
    EXPECT_EQ(cell(d, 0, "peak_solar"), "");
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_solar: left out"));
}

TEST(EnergyPlusStudy, ARunOfSizingPeriodsOnlyHasNoAnnualOrSolarFigures)
{
    TemporaryFolder folder;
    RunDescription run = fixtures::handWorkedRun(1, 1);
    run.runPeriodDays = 0;
    const ImportedDataset d = imported(oneRunStudy(folder, run));
    EXPECT_EQ(d.header, (std::vector<std::string>{"option", "name", "orientation", "peak_heating", "peak_cooling"}));
    EXPECT_TRUE(hasLine(d.sourceLines, "runs of sizing periods only, without a weather-file run period, so without "
                                       "annual and solar figures: run.sql"));
}

// One run of the 24 lacks the solar variables: peak_solar is left out and
// that run is named; the other figures stay.
TEST(EnergyPlusStudy, AFigureSomeRunsLackIsLeftOutAndTheRunsNamed)
{
    TemporaryFolder folder;
    const std::filesystem::path study = fixtures::writeHandWorkedStudy(folder.path());
    RunDescription run = fixtures::handWorkedRun(2, 3);
    run.variables.resize(4);
    std::filesystem::remove(folder.path() / "runs/o2-3.sql");
    fixtures::writeRunFile((folder.path() / "runs/o2-3.sql").string(), run);
    const ImportedDataset d = imported(study);
    EXPECT_EQ(std::count(d.header.begin(), d.header.end(), "peak_solar"), 0);
    EXPECT_EQ(std::count(d.header.begin(), d.header.end(), "annual_heating"), 1);
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_solar: left out, as not every run gives it; lacking in runs/o2-3.sql"));
}

TEST(EnergyPlusStudy, AFigureTheStudyGivesIsTakenFromTheStudy)
{
    TemporaryFolder folder;
    const ImportedDataset d = imported(oneRunStudy(folder, fixtures::handWorkedRun(1, 1), ",peak_solar", ",12.5"));
    EXPECT_EQ(std::count(d.header.begin(), d.header.end(), "peak_solar"), 1);
    EXPECT_EQ(cell(d, 0, "peak_solar"), "12.5");
    EXPECT_TRUE(hasLine(d.sourceLines, "peak_solar: the study's column, as it is"));
}

// Decimal commas of a ";" study are written with a point.
TEST(EnergyPlusStudy, ASemicolonStudyIsReadWithItsDecimalCommas)
{
    TemporaryFolder folder;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    std::string study = fixtures::sameRunStudy(1, "run.sql", ",cost", ",412#5");
    std::replace(study.begin(), study.end(), ',', ';');
    std::replace(study.begin(), study.end(), '#', ',');
    fixtures::writeText(folder.path() / "study.csv", "\xEF\xBB\xBF" + study);
    const ImportedDataset d = imported(folder.path() / "study.csv");
    EXPECT_EQ(cell(d, 0, "cost"), "412.5");
}

// Grid files of 4 values (mean 2.5) and of 2 values with a blank line and
// CRLF (mean 6) give each orientation's daylight factor.
TEST(EnergyPlusStudy, ADaylightFileGivesTheMeanOfItsGrid)
{
    TemporaryFolder folder;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    fixtures::writeText(folder.path() / "a.res", "1\n2\n3\n4\n");
    fixtures::writeText(folder.path() / "b.res", "5\r\n\r\n7\r\n");
    std::string study = "option,name,orientation,results,daylight\n";
    const char* orientations[] = {"North", "North East", "East", "South East",
                                  "South", "South West", "West", "North West"};
    for (int i = 0; i < 8; ++i)
        study += std::string("1,A,") + orientations[i] + ",run.sql," + (i == 0 ? "a.res" : "b.res") + "\n";
    fixtures::writeText(folder.path() / "study.csv", study);
    const ImportedDataset d = imported(folder.path() / "study.csv");
    EXPECT_EQ(cell(d, 0, "daylight_grid (%, higher)"), "2.5");
    EXPECT_EQ(cell(d, 1, "daylight_grid (%, higher)"), "6");
    EXPECT_EQ(cell(d, 0, "daylight_factor"), "");
    EXPECT_TRUE(hasLine(d.sourceLines, "daylight_grid (%, higher): the mean of the values in each row's daylight "
                                       "file, which differs between an option's orientations"));
    EXPECT_TRUE(readDatasetText("imported.csv", datasetText(d)).dataset);
}

// The same grid at every orientation is the option's daylight factor.
TEST(EnergyPlusStudy, OneDaylightGridForEveryOrientationIsTheDaylightFactor)
{
    TemporaryFolder folder;
    fixtures::writeText(folder.path() / "a.res", "1\n2\n3\n4\n");
    const ImportedDataset d = imported(oneRunStudy(folder, fixtures::handWorkedRun(1, 1), ",daylight", ",a.res"));
    EXPECT_EQ(cell(d, 7, "daylight_factor"), "2.5");
    EXPECT_TRUE(hasLine(d.sourceLines, "daylight_factor (%): the mean of the values in each row's daylight file"));
    EXPECT_TRUE(readDatasetText("imported.csv", datasetText(d)).dataset);
}

TEST(EnergyPlusStudy, ARunOutsideTheStudysFolderIsReadAndSaidToBe)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "study");
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    fixtures::writeText(folder.path() / "study/study.csv", fixtures::sameRunStudy(1, "../run.sql"));
    const ImportedDataset d = imported(folder.path() / "study/study.csv");
    EXPECT_TRUE(hasLine(d.sourceLines, "runs outside the study's folder: ../run.sql"));
}

}  // namespace
}  // namespace vitrana::import
