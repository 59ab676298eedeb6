/*
 * Checks how importEnergyPlusStudy answers input it cannot use: a broken run file, a faulty study
 * table or daylight file, an exceeded time limit, a stop asked for midway. Two tables drive the
 * parameterised tests, one of functions that spoil a good run file and one of study texts, each
 * paired with part of the expected error. Tests build their input in a temporary folder, import
 * the study there and match errors by substring, so changed wording or positions in the importer
 * must be followed here. Two cases show the opposite, an import that must succeed: a run locked by
 * another connection, and a study whose stop callback keeps answering false.
 */
#include "StudyFixture.h"

#include "core/import/EnergyPlusStudy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace vitrana::import {
namespace {

namespace fs = std::filesystem;
using fixtures::RunDescription;
using fixtures::TemporaryFolder;

// What is done to the run's file (written as the hand-worked run of
// option 1 North first) before the study that names it is imported.
struct BadRun {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Receives the path of a good run file already on disk, and may edit it, delete it or put
    // something else in its place.
    std::function<void(const fs::path& run)> damage;
    // Only a part of the error text, without the study's path and position, which the test checks
    // separately.
    const char* message;
};

// Binary mode keeps each byte as it is on disk; a file that cannot be opened gives an empty
// string.
std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void rewrite(const fs::path& run, const RunDescription& description)
{
    // The good run is already at this path, so it goes first and the new description starts from
    // no file.
    fs::remove(run);
    fixtures::writeRunFile(run.string(), description);
}

// Starts from the good run of option 1 North and applies one edit, so that an error can be traced
// to that edit alone.
RunDescription changed(const std::function<void(RunDescription&)>& change)
{
    RunDescription run = fixtures::handWorkedRun(1, 1);
    change(run);
    return run;
}

const BadRun BadRuns[] = {
    {"NotSqlite", [](const fs::path& run) { fixtures::writeText(run, "option,name\n1,A\n"); },
     "the file is not an SQLite database (an EnergyPlus SQLite output, eplusout.sql)"},
    {"Empty", [](const fs::path& run) { fixtures::writeText(run, ""); }, "the file is not an SQLite database"},
    {"Truncated",
     [](const fs::path& run) {
         // The first half still holds the SQLite header, so the file is recognised as a database
         // and fails only for its missing remainder.
         const std::string bytes = bytesOf(run);
         fixtures::writeText(run, bytes.substr(0, bytes.size() / 2));
     },
     "the file is truncated: "},
    {"TruncatedInItsHeader", [](const fs::path& run) { fixtures::writeText(run, bytesOf(run).substr(0, 50)); },
     "the file is truncated: 50 bytes"},
    {"PagesOverwritten",
     [](const fs::path& run) {
         std::string bytes = bytesOf(run);
         // The first 4096 bytes, with the 100-byte SQLite header, stay intact and the length does
         // not change. The file therefore passes for a whole database until its later content is
         // read.
         for (std::size_t i = 4096; i < bytes.size(); i += 7)
             bytes[i] = static_cast<char>(0xA5);
         fixtures::writeText(run, bytes);
     },
     "the file is damaged"},
    {"Missing", [](const fs::path& run) { fs::remove(run); }, "the file does not exist"},
    {"Folder",
     [](const fs::path& run) {
         fs::remove(run);
         fs::create_directory(run);
     },
     "the path is a folder"},
    {"Fifo",
     [](const fs::path& run) {
         fs::remove(run);
         // mkfifo fails on a path that exists, hence the removal before it. ASSERT_EQ returns from
         // this lambda only: a failure is recorded, but the test body still goes on to import.
         ASSERT_EQ(::mkfifo(run.c_str(), 0600), 0);
     },
     "the path is a FIFO, not a regular file"},
    {"SymbolicLoop",
     [](const fs::path& run) {
         fs::remove(run);
         // Both targets are bare file names, resolved in the link's own folder: run.sql leads to
         // run.sql.other, which leads back to run.sql.
         fs::create_symlink(run.filename().string() + ".other", run);
         fs::create_symlink(run.filename(), run.string() + ".other");
     },
     "the path is a loop of symbolic links"},
    {"NoTabularReports",
     [](const fs::path& run) { rewrite(run, changed([](RunDescription& r) { r.tabularReports = false; })); },
     "the run has no tabular reports"},
    {"HeatingEnergyInKWh",
     [](const fs::path& run) { rewrite(run, changed([](RunDescription& r) { r.variables[0].units = "kWh"; })); },
     "Zone Ideal Loads Supply Air Total Heating Energy of OFFICE IDEAL LOADS AIR SYSTEM is in \"kWh\" (values in J)"},
    {"SolarRateInBtu",
     [](const fs::path& run) { rewrite(run, changed([](RunDescription& r) { r.variables[4].units = "Btu/h"; })); },
     "is in \"Btu/h\" (values in W)"},
    {"NoFloorArea",
     [](const fs::path& run) {
         // Every zone is set to 0, as a single zone with an area would leave a total above 0 to
         // divide by.
         rewrite(run, changed([](RunDescription& r) {
                     for (fixtures::RunZone& zone : r.zones)
                         zone.floorArea = 0.0;
                 }));
     },
     "the floor area of the zones taken is 0"},
    {"DesignLoadNotANumber",
     [](const fs::path& run) {
         rewrite(run, changed([](RunDescription& r) {
                     // The value is padded with two spaces while the expected message quotes "n/a"
                     // without them, so the trimming is checked too.
                     r.extraTabularRows.push_back({"HVACSizingSummary", "Entire Facility", "Zone Sensible Heating",
                                                   "OFFICE CORE", "Calculated Design Load", "W", "  n/a"});
                 }));
     },
     "Zone Sensible Heating of OFFICE CORE \"n/a\" is not a number"},
};

class BadRunTest : public testing::TestWithParam<BadRun> {};

// Every damaged run is one line at its row's results field, and no dataset.
TEST_P(BadRunTest, IsToldAtItsResultsField)
{
    TemporaryFolder folder;
    const fs::path run = folder.path() / "run.sql";
    fixtures::writeRunFile(run.string(), fixtures::handWorkedRun(1, 1));
    GetParam().damage(run);
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql"));
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    EXPECT_FALSE(result.dataset);
    // All eight rows of the study name the same run, yet one error is expected, not eight. The
    // assertion also guards front() below, which is undefined on an empty vector.
    ASSERT_EQ(result.errors.size(), 1u);
    const std::string& line = result.errors.front();
    const std::string place = (folder.path() / "study.csv").string() + ":2:4: results \"run.sql\": ";
    EXPECT_TRUE(line.starts_with(place)) << line;
    EXPECT_NE(line.find(GetParam().message), std::string::npos) << line;
}

// The lambda replaces gtest's numbering with the row's name, giving for instance
// Damaged/BadRunTest.IsToldAtItsResultsField/Truncated.
INSTANTIATE_TEST_SUITE_P(Damaged, BadRunTest, testing::ValuesIn(BadRuns),
                         [](const testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

// A zone named that the run lacks is told with the zones it has.
TEST(BadStudy, AZoneTheRunLacks)
{
    TemporaryFolder folder;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    // OFFICE exists in the run and ATTIC does not, so the error must single out the second name of
    // the list.
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql", ",zones", ",OFFICE;ATTIC"));
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    ASSERT_EQ(result.errors.size(), 1u);
    // The fault is told at field 4, the results, although the zones column that names ATTIC is
    // field 5.
    EXPECT_NE(result.errors[0].find(":2:4: results \"run.sql\": the run has no zone \"ATTIC\" (one of its zones: "
                                    "OFFICE, OFFICE CORE)"),
              std::string::npos)
        << result.errors[0];
}

// However fast the machine, a run cannot be read in no time at all.
TEST(BadStudy, ARunOverItsTimeLimitIsRefused)
{
    TemporaryFolder folder;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql"));
    // Elapsed time is never below 0, so a limit of -1 ms is exceeded at the first check; a limit
    // of 0 could still be met by a fast read.
    const ImportResult result =
        importEnergyPlusStudy(folder.path() / "study.csv", StudyOptions{std::chrono::milliseconds(-1), {}});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("reading the file took longer than -1 ms"), std::string::npos) << result.errors[0];
}

// An import the user cancels is stopped before its next run: it gives no
// dataset, and a run that is never read is never refused.
TEST(BadStudy, AStoppedImportGivesNoDataset)
{
    TemporaryFolder folder;
    const std::filesystem::path study = fixtures::writeHandWorkedStudy(folder.path());
    std::atomic<int> asked = 0;
    // The callback answers false the first time and true from the second on, so the import gets
    // under way before it is told to stop.
    const ImportResult stopped =
        importEnergyPlusStudy(study, StudyOptions{std::chrono::milliseconds(10000), [&asked] { return ++asked > 1; }});
    EXPECT_FALSE(stopped.dataset);
    ASSERT_EQ(stopped.errors.size(), 1u);
    EXPECT_NE(stopped.errors[0].find("the import was stopped"), std::string::npos) << stopped.errors[0];
    // A lower bound, since the import may ask again after it has been told to stop.
    EXPECT_GE(asked, 2);
    // The same study imports whole when the callback never asks for a stop, which shows that the
    // stop alone caused the failure above.
    const ImportResult whole =
        importEnergyPlusStudy(study, StudyOptions{std::chrono::milliseconds(10000), [] { return false; }});
    EXPECT_TRUE(whole.dataset);
    EXPECT_TRUE(whole.errors.empty());
}

struct BadStudyText {
    const char* name;
    const char* text;
    // Part of an error, from its line and field on. A missing orientation is told at the option's
    // first row (:2:3), a repeated one at the repeat (:3:3). In a semicolon study the comma is the
    // decimal sign, so "1.120" is refused rather than taken for 1.12 or 1120.
    const char* line;
};

// The study's own faults, each at its place; a row's run is not opened
// when the study is wrong.
const BadStudyText BadStudies[] = {
    {"NoResultsColumn", "option,name,orientation\n1,A,North\n",
     ":1:1: the study lacks a column option, name, orientation or results"},
    {"TwiceTheSameColumn", "option,name,orientation,results,name\n1,A,North,run.sql,B\n",
     ":1:5: the column \"name\" is there twice"},
    {"UnknownOrientation", "option,name,orientation,results\n1,A,Nord,run.sql\n",
     ":2:3: the orientation \"Nord\" is unknown"},
    {"NoOptionNumber", "option,name,orientation,results\n1.5,A,North,run.sql\n",
     ":2:1: the option \"1.5\" is no option number"},
    {"EmptyResults", "option,name,orientation,results\n1,A,North,\n", ":2:4: the results path is empty"},
    {"LacksOrientations", "option,name,orientation,results\n1,A,North,run.sql\n1,A,South,run.sql\n",
     ":2:3: option 1 lacks North East, East, South East, South West, West, North West"},
    {"SecondRowOfAnOrientation", "option,name,orientation,results\n1,A,North,run.sql\n1,A,North,run.sql\n",
     ":3:3: option 1 has a second North row (one row per option and orientation; the first is on line 2)"},
    {"Empty", "", ":1:1: the study holds no row"},
    {"PointInASemicolonStudy", "option;name;orientation;results;cost\n1;A;North;run.sql;1.120\n",
     ":2:5: cost \"1.120\" is not a number (a decimal comma, no thousands separator)"},
    {"BothDaylightColumns", "option,name,orientation,results,daylight,daylight_factor\n1,A,North,r,d,1\n",
     ":1:5: the study has both a daylight and a daylight_factor column"},
};

class BadStudyTest : public testing::TestWithParam<BadStudyText> {};

TEST_P(BadStudyTest, IsToldAtItsPlace)
{
    TemporaryFolder folder;
    // Only the study is written: the run.sql its rows name does not exist, so the expected error
    // has to come from the study's text.
    fixtures::writeText(folder.path() / "study.csv", GetParam().text);
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    EXPECT_FALSE(result.dataset);
    // One text can hold more than one fault: the single row with "Nord" also leaves option 1
    // without its orientations. The expected part may therefore stand in any of the errors.
    const bool told = std::any_of(result.errors.begin(), result.errors.end(), [](const std::string& line) {
        return line.find(GetParam().line) != std::string::npos;
    });
    EXPECT_TRUE(told) << (result.errors.empty() ? "no error" : result.errors[0]);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadStudyTest, testing::ValuesIn(BadStudies),
                         [](const testing::TestParamInfo<BadStudyText>& info) { return std::string(info.param.name); });

TEST(BadStudy, ADaylightFileThatIsNotOneNumberPerLine)
{
    TemporaryFolder folder;
    fixtures::writeRunFile((folder.path() / "run.sql").string(), fixtures::handWorkedRun(1, 1));
    fixtures::writeText(folder.path() / "grid.res", "1.5\n2,5\n");
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql", ",daylight", ",grid.res"));
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find(":2:5: daylight \"grid.res\": line 2 \"2,5\" is not a number"), std::string::npos)
        << result.errors[0];
}

// Another program holding the run's file locked (EnergyPlus still writing,
// or a viewer) neither stops nor delays the import: the file is opened
// immutable and no lock is asked for.
TEST(BadStudy, ALockedRunIsReadWithoutWaiting)
{
    TemporaryFolder folder;
    const fs::path run = folder.path() / "run.sql";
    fixtures::writeRunFile(run.string(), fixtures::handWorkedRun(1, 1));
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(1, "run.sql"));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(run.c_str(), &writer), SQLITE_OK);
    // An exclusive transaction keeps ordinary connections from reading a rollback-journal
    // database, and it stays open until the import has returned.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    // The lock and the connection are released before the result is checked, so a failing
    // assertion cannot leave them open.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    ASSERT_TRUE(result.dataset) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(result.dataset->rows.size(), 8u);
}

// 10,000 options at 8 orientations is the most a study may hold.
TEST(BadStudy, AStudyOfMoreThan80000RowsIsRefused)
{
    TemporaryFolder folder;
    fixtures::writeText(folder.path() / "study.csv", fixtures::sameRunStudy(10001, "run.sql"));
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find(":80002:1: more than 80000 rows (at most that many runs)"), std::string::npos)
        << result.errors[0];
}

TEST(BadStudy, AStudyThatIsAFifoIsNotRead)
{
    TemporaryFolder folder;
    // Opening a FIFO for reading waits until something writes to it, and nothing does here: an
    // importer that opened it in the usual way would hang instead of failing the test.
    ASSERT_EQ(::mkfifo((folder.path() / "study.csv").c_str(), 0600), 0);
    const ImportResult result = importEnergyPlusStudy(folder.path() / "study.csv");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find(":1:1: the file cannot be read: it is not a regular file"), std::string::npos)
        << result.errors[0];
}

}  // namespace
}  // namespace vitrana::import
