/*
 * Builds a small SQLite file with the tables of an EnergyPlus run from a RunDescription, so that
 * the importer has something to read. writeRunFile() drives the work on one Database, inside a
 * transaction that the Database opens and writeRunFile() commits at the end. Rows go in through
 * Insert, a prepared statement that is bound and run again for each row. The time rows are written
 * before the variables, because each value refers to a time index collected in a Timeline. A
 * statement that SQLite refuses to prepare or run ends the writing with an exception.
 */
#include "RunFileWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace vitrana::fixtures {
namespace {

// The tables as EnergyPlus creates them (the columns the importer reads
// and their neighbours), and its view of the tabular reports.
constexpr const char* Schema = R"sql(
CREATE TABLE Simulations (SimulationIndex INTEGER PRIMARY KEY, EnergyPlusVersion TEXT, TimeStamp TEXT,
  NumTimestepsPerHour INTEGER, Completed BOOL, CompletedSuccessfully BOOL);
CREATE TABLE EnvironmentPeriods (EnvironmentPeriodIndex INTEGER PRIMARY KEY, SimulationIndex INTEGER,
  EnvironmentName TEXT, EnvironmentType INTEGER);
CREATE TABLE Time (TimeIndex INTEGER PRIMARY KEY, Year INTEGER, Month INTEGER, Day INTEGER, Hour INTEGER,
  Minute INTEGER, Dst INTEGER, Interval INTEGER, IntervalType INTEGER, SimulationDays INTEGER, DayType TEXT,
  EnvironmentPeriodIndex INTEGER, WarmupFlag INTEGER);
CREATE TABLE Zones (ZoneIndex INTEGER PRIMARY KEY, ZoneName TEXT, RelNorth REAL, OriginX REAL, OriginY REAL,
  OriginZ REAL, CentroidX REAL, CentroidY REAL, CentroidZ REAL, OfType INTEGER, Multiplier REAL,
  ListMultiplier REAL, MinimumX REAL, MaximumX REAL, MinimumY REAL, MaximumY REAL, MinimumZ REAL, MaximumZ REAL,
  CeilingHeight REAL, Volume REAL, InsideConvectionAlgo INTEGER, OutsideConvectionAlgo INTEGER, FloorArea REAL,
  ExtGrossWallArea REAL, ExtNetWallArea REAL, ExtWindowArea REAL, IsPartOfTotalArea INTEGER);
CREATE TABLE ReportDataDictionary (ReportDataDictionaryIndex INTEGER PRIMARY KEY, IsMeter INTEGER, Type TEXT,
  IndexGroup TEXT, TimestepType TEXT, KeyValue TEXT, Name TEXT, ReportingFrequency TEXT, ScheduleName TEXT,
  Units TEXT);
CREATE TABLE ReportData (ReportDataIndex INTEGER PRIMARY KEY, TimeIndex INTEGER, ReportDataDictionaryIndex INTEGER,
  Value REAL);
)sql";

// Each text is stored once in Strings and TabularData refers to it by index. The six type numbers
// are the ones writeTabular() passes to stringIndex(), so the two must change together. The view
// uses inner joins, so a row whose index has no entry in Strings would vanish from it: even empty
// units need an entry.
constexpr const char* TabularSchema = R"sql(
CREATE TABLE StringTypes (StringTypeIndex INTEGER PRIMARY KEY, Value TEXT);
CREATE TABLE Strings (StringIndex INTEGER PRIMARY KEY, StringTypeIndex INTEGER, Value TEXT);
CREATE TABLE TabularData (TabularDataIndex INTEGER PRIMARY KEY, ReportNameIndex INTEGER,
  ReportForStringIndex INTEGER, TableNameIndex INTEGER, RowNameIndex INTEGER, ColumnNameIndex INTEGER,
  UnitsIndex INTEGER, SimulationIndex INTEGER, RowId INTEGER, ColumnId INTEGER, Value TEXT);
INSERT INTO StringTypes VALUES (1, 'ReportName'), (2, 'ReportForString'), (3, 'TableName'), (4, 'RowName'),
  (5, 'ColumnName'), (6, 'Units');
CREATE VIEW TabularDataWithStrings AS SELECT td.TabularDataIndex, td.Value As Value, reportn.Value As ReportName,
  fs.Value As ReportForString, tn.Value As TableName, rn.Value As RowName, cn.Value As ColumnName,
  u.Value As Units FROM TabularData As td
  INNER JOIN Strings As reportn ON reportn.StringIndex = td.ReportNameIndex
  INNER JOIN Strings As fs ON fs.StringIndex = td.ReportForStringIndex
  INNER JOIN Strings As tn ON tn.StringIndex = td.TableNameIndex
  INNER JOIN Strings As rn ON rn.StringIndex = td.RowNameIndex
  INNER JOIN Strings As cn ON cn.StringIndex = td.ColumnNameIndex
  INNER JOIN Strings As u ON u.StringIndex = td.UnitsIndex;
)sql";

// Owns the connection and turns SQLite's error codes into exceptions. The constructor begins a
// transaction that the class does not commit itself, so the user has to do so. It cannot be
// copied, since two owners would close the same handle.
class Database {
public:
    explicit Database(const std::string& path)
    {
        // An existing file is opened, not emptied, so a path that already holds a run would fail
        // at the first CREATE TABLE.
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail("open");
        // Giving up the journal and the syncs makes writing faster, at the price of rollback and
        // of safety in a crash. Both settings come before BEGIN because SQLite does not change
        // them inside a transaction.
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
    }
    // sqlite3_close() refuses while statements are not finalised, so every Insert has to go before
    // its Database. Declaring the Database first ensures that.
    ~Database() { sqlite3_close(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }

    // The caller owns the statement and must finalise it, as Insert does. The length -1 tells
    // SQLite to read up to the terminating zero.
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        return statement;
    }

    // An insert yields no rows, so anything but SQLITE_DONE is a failure. The reset lets the
    // statement run again but keeps its bindings: a parameter that is not bound anew repeats its
    // last value.
    void step(sqlite3_stmt* statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail("insert");
        sqlite3_reset(statement);
    }

    // sqlite3_errmsg() describes the latest call on this connection, so fail() has to be called
    // before any other use of it.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("fixture " + what + ": " + sqlite3_errmsg(m_db));
    }

private:
    sqlite3* m_db = nullptr;
};

// A prepared insert, finalised when it goes.
class Insert {
public:
    // Only a reference to the Database is kept, so it must outlive the Insert.
    Insert(Database& db, const char* sql) : m_db(db), m_statement(db.prepare(sql)) {}
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Parameters count from 1, in the order of the question marks. The overload picks the SQLite
    // type, and the returned reference lets a row be written as one chain ending in run().
    Insert& bind(int at, double value)
    {
        sqlite3_bind_double(m_statement, at, value);
        return *this;
    }
    Insert& bind(int at, int value)
    {
        sqlite3_bind_int(m_statement, at, value);
        return *this;
    }
    Insert& bind(int at, const std::string& value)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be a
        // temporary.
        sqlite3_bind_text(m_statement, at, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void run() { m_db.step(m_statement); }

private:
    Database& m_db;
    sqlite3_stmt* m_statement;
};

// Keys of the EnvironmentPeriods rows. writeTime() puts them in the Time rows as well, and only
// equal numbers link the two tables.
constexpr int DesignDayEnvironment = 1;
constexpr int RunPeriodEnvironment = 2;

// The Time rows of the run: a design day, warm-up days and the run period
// at the step, then one row per day and one for the whole run period.
struct Timeline {
    // These lists hold TimeIndex values in order of time, so a position in runPeriodSteps or
    // runPeriodDays counts steps or days from 0.
    std::vector<int> designDaySteps;
    std::vector<int> warmupSteps;
    std::vector<int> runPeriodSteps;
    std::vector<int> runPeriodDays;
    // Empty when the run has no run period, as an index of 0 would look like a real row.
    std::optional<int> wholeRunPeriod;
};

// Writes the time rows and returns their indices by group. The groups matter later, since
// writeVariables() gives the design day and warm-up another value than the run period.
Timeline writeTime(Database& db, const RunDescription& run)
{
    Insert time(db, "INSERT INTO Time VALUES (?, 2023, ?, ?, ?, ?, 0, ?, ?, ?, 'Monday', ?, ?)");
    Timeline timeline;
    int index = 0;
    // Adds one row and returns its index, counted from 1. The calendar is simplified to months of
    // 31 days: day 31 is 31 January, day 32 is 1 February, and day 373 is back in month 1. Hours
    // run from 1 to 24, so minute 90 of a day becomes hour 2, minute 30.
    const auto add = [&](int environment, int day, int minuteOfDay, int interval, int type, int warmup) {
        time.bind(1, ++index).bind(2, 1 + (day - 1) / 31 % 12).bind(3, 1 + (day - 1) % 31);
        time.bind(4, minuteOfDay / 60 + 1).bind(5, minuteOfDay % 60).bind(6, interval).bind(7, type);
        time.bind(8, day).bind(9, environment).bind(10, warmup).run();
        return index;
    };
    // The interval type is 1 for a step of an hour and 0 for a shorter one. Daily rows below use 2
    // and the whole run period 4.
    const int stepType = run.stepMinutes == 60 ? 1 : 0;
    // A step of 15 minutes gives 96 rows. The step must be positive, or the loop would not move
    // on.
    for (int m = 0; m < 1440; m += run.stepMinutes)
        timeline.designDaySteps.push_back(add(DesignDayEnvironment, 1, m, run.stepMinutes, stepType, 0));
    // Without a run period only the design day is written, and the other groups stay empty.
    if (run.runPeriodDays == 0)
        return timeline;
    // Warm-up days carry the same environment and dates as the first days of the run period. Only
    // the warm-up flag, the last argument, tells them apart.
    for (int day = 1; day <= run.warmupDays; ++day) {
        for (int m = 0; m < 1440; m += run.stepMinutes)
            timeline.warmupSteps.push_back(add(RunPeriodEnvironment, day, m, run.stepMinutes, stepType, 1));
    }
    for (int day = 1; day <= run.runPeriodDays; ++day) {
        for (int m = 0; m < 1440; m += run.stepMinutes)
            timeline.runPeriodSteps.push_back(add(RunPeriodEnvironment, day, m, run.stepMinutes, stepType, 0));
        // Minute 1380 gives hour 24, so the daily row is stamped in the day's last hour and
        // follows that day's steps.
        timeline.runPeriodDays.push_back(add(RunPeriodEnvironment, day, 1380, 1440, 2, 0));
    }
    // One row on the last day covers the whole period: for two days its interval is 2880 minutes.
    timeline.wholeRunPeriod = add(RunPeriodEnvironment, run.runPeriodDays, 1380, 1440 * run.runPeriodDays, 4, 0);
    return timeline;
}

// Zones are numbered from 1 in the order of the description. Only name, multipliers and floor area
// vary, and the other columns are fixed filler.
void writeZones(Database& db, const RunDescription& run)
{
    Insert zone(db, "INSERT INTO Zones VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, 1, ?, ?, 0, 10, 0, 10, 0, 3, 3, 300, 1, 1, "
                    "?, 30, 20, 10, 1)");
    int index = 0;
    for (const RunZone& z : run.zones)
        zone.bind(1, ++index)
            .bind(2, z.name)
            .bind(3, z.multiplier)
            .bind(4, z.listMultiplier)
            .bind(5, z.floorArea)
            .run();
}

// Everything but these two texts counts as a step frequency, so "Hourly" too gets one value per
// step, even when the step is shorter than an hour.
bool isStepFrequency(const std::string& frequency) { return frequency != "Daily" && frequency != "Run Period"; }

// Writes one dictionary entry per variable, then its values at the times that its frequency calls
// for.
void writeVariables(Database& db, const RunDescription& run, const Timeline& timeline)
{
    Insert entry(db, "INSERT INTO ReportDataDictionary VALUES (?, 0, 'Sum', 'Facility:Zone', 'Zone', ?, ?, ?, '', ?)");
    Insert data(db, "INSERT INTO ReportData (TimeIndex, ReportDataDictionaryIndex, Value) VALUES (?, ?, ?)");
    int index = 0;
    for (const RunVariable& v : run.variables) {
        entry.bind(1, ++index).bind(2, v.key).bind(3, v.name).bind(4, v.frequency).bind(5, v.units).run();
        const bool step = isStepFrequency(v.frequency);
        if (step) {
            // Step values also exist outside the run period. Given a value of their own, they
            // change the figures of a reader that fails to leave them out.
            for (const std::vector<int>* outside : {&timeline.designDaySteps, &timeline.warmupSteps}) {
                for (int time : *outside)
                    data.bind(1, time).bind(2, index).bind(3, v.outsideRunPeriod).run();
            }
        }
        // "Run Period" first picks the daily list here and is then replaced by the single
        // whole-period row, or by nothing when there is no run period.
        std::vector<int> times = step ? timeline.runPeriodSteps : timeline.runPeriodDays;
        if (v.frequency == "Run Period")
            times = timeline.wholeRunPeriod ? std::vector<int>{*timeline.wholeRunPeriod} : std::vector<int>{};
        for (std::size_t i = 0; i < times.size(); ++i) {
            // The keys of v.at are positions in the list, not time indices. With hourly steps, key
            // 24 is the first step of the second day, and in a daily variable key 1 is that day.
            const auto special = v.at.find(static_cast<int>(i));
            data.bind(1, times[i]).bind(2, index).bind(3, special == v.at.end() ? v.each : special->second).run();
        }
    }
}

// Gives each zone's load two rows, the calculated load and a user load 1.2 times as high. A load
// of 1000 W becomes 1000.00 and 1200.00, so reading the wrong column shows in the figure.
std::vector<TabularRow> sizingRows(const RunDescription& run)
{
    std::vector<TabularRow> rows;
    for (const auto& [table, loads] : {std::pair{"Zone Sensible Heating", &run.heatingLoads},
                                       std::pair{"Zone Sensible Cooling", &run.coolingLoads}}) {
        for (const auto& [zone, load] : *loads) {
            rows.push_back({"HVACSizingSummary", "Entire Facility", table, zone, "Calculated Design Load", "W",
                            tabularValue(load)});
            rows.push_back({"HVACSizingSummary", "Entire Facility", table, zone, "User Design Load", "W",
                            tabularValue(load * 1.2)});
        }
    }
    return rows;
}

void writeTabular(Database& db, const RunDescription& run)
{
    db.exec(TabularSchema);
    Insert text(db, "INSERT INTO Strings VALUES (?, ?, ?)");
    Insert value(db, "INSERT INTO TabularData VALUES (?, ?, ?, ?, ?, ?, ?, 1, 0, 0, ?)");
    // The type is part of the key, because the same text used as a row name and as a column name
    // needs two entries.
    std::map<std::pair<int, std::string>, int> strings;
    const auto stringIndex = [&](int type, const std::string& s) {
        // The new index is worked out before the insertion, so the first text gets 1. For a text
        // already known, try_emplace() ignores it and returns the entry there.
        auto [at, added] = strings.try_emplace({type, s}, static_cast<int>(strings.size()) + 1);
        if (added)
            text.bind(1, at->second).bind(2, type).bind(3, s).run();
        return at->second;
    };
    std::vector<TabularRow> rows = sizingRows(run);
    rows.insert(rows.end(), run.extraTabularRows.begin(), run.extraTabularRows.end());
    int index = 0;
    for (const TabularRow& r : rows) {
        // stringIndex() may insert into Strings while this row is half bound. That is fine because
        // it uses a statement of its own.
        value.bind(1, ++index).bind(2, stringIndex(1, r.report)).bind(3, stringIndex(2, r.reportFor));
        value.bind(4, stringIndex(3, r.table)).bind(5, stringIndex(4, r.row)).bind(6, stringIndex(5, r.column));
        value.bind(7, stringIndex(6, r.units)).bind(8, r.value).run();
    }
}

}  // namespace

// Two decimals, padded with blanks on the left to 18 characters, so 12.5 becomes thirteen blanks
// and "12.50". A reader has to cope with the blanks.
std::string tabularValue(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%18.2f", value);
    return text;
}

// Heating is split into a quarter electricity and three quarters gas, so a reader must add both to
// get back the amount given. The water row, in m3, must stay out of that sum, and the total area
// is 1.5 times the conditioned one to tell the two apart.
std::vector<TabularRow> endUseRows(double heatingKWh, double coolingKWh, double conditionedArea)
{
    const std::string report = "AnnualBuildingUtilityPerformanceSummary";
    // One kWh is 0.0036 GJ, so 1000 kWh of heating is written as 0.90 and 2.70 GJ. Rounding to
    // hundredths of a GJ loses up to about 1.4 kWh per row, so small amounts do not come back
    // exactly.
    const auto gj = [](double kWh) { return tabularValue(kWh * 3.6e-3); };
    return {
        {report, "Entire Facility", "End Uses", "Heating", "Electricity", "GJ", gj(heatingKWh * 0.25)},
        {report, "Entire Facility", "End Uses", "Heating", "Natural Gas", "GJ", gj(heatingKWh * 0.75)},
        {report, "Entire Facility", "End Uses", "Heating", "Water", "m3", tabularValue(123.0)},
        {report, "Entire Facility", "End Uses", "Cooling", "Electricity", "GJ", gj(coolingKWh)},
        {report, "Entire Facility", "End Uses", "Cooling", "Natural Gas", "GJ", gj(0.0)},
        {report, "Entire Facility", "Building Area", "Total Building Area", "Area", "m2",
         tabularValue(conditionedArea * 1.5)},
        {report, "Entire Facility", "Building Area", "Net Conditioned Building Area", "Area", "m2",
         tabularValue(conditionedArea)},
    };
}

void writeRunFile(const std::string& path, const RunDescription& run)
{
    // Declared before the Inserts so that it is destroyed after them, when their statements are
    // finalised and the connection can close.
    Database db(path);
    db.exec(Schema);
    Insert simulation(db, "INSERT INTO Simulations VALUES (1, ?, 'YMD=2023.09.29 10:00', ?, 1, 1)");
    // The number of steps per hour is a whole-number division, 4 for 15 minutes, so the step
    // should divide 60 evenly and must not be 0.
    simulation.bind(1, run.version).bind(2, 60 / run.stepMinutes).run();
    Insert environment(db, "INSERT INTO EnvironmentPeriods VALUES (?, 1, ?, ?)");
    environment.bind(1, DesignDayEnvironment).bind(2, std::string("CHICAGO ANN HTG 99.6% CONDNS DB")).bind(3, 1).run();
    // Follows the same condition as writeTime(), so the run period's environment exists exactly
    // when time rows refer to it.
    if (run.runPeriodDays > 0)
        environment.bind(1, RunPeriodEnvironment).bind(2, std::string("RUN PERIOD 1")).bind(3, 3).run();
    writeZones(db, run);
    // writeTime() is an argument here, so its rows are all written before writeVariables() starts.
    writeVariables(db, run, writeTime(db, run));
    // Without tabular reports the tables and the view are not even created, so a reader meets a
    // missing view and not an empty one.
    if (run.tabularReports)
        writeTabular(db, run);
    // Ends the transaction begun in the Database constructor. The destructor only closes the
    // connection, so this has to come after the last insert.
    db.exec("COMMIT;");
}

}  // namespace vitrana::fixtures
