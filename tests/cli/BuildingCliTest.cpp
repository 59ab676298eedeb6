// building, run as a user would run it: answers worked out by hand from the
// built-in figures, the usage errors, and peaks that are never added up.
#include "CliCases.h"
#include "RunProcess.h"
#include "core/dataset/FacadeDataset.h"
#include "core/selection/NumberText.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Starts the built program once per call and hands back its exit code, output and error text. The
// peak tests below use it because they search the output themselves instead of comparing it with a
// table row.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// Adds nothing to its base; it exists so that the test body and the table of cases below share a
// suite name of their own.
class BuildingCommand : public testing::TestWithParam<CliCase> {};

TEST_P(BuildingCommand, AnswersAsDefined) { expectAnswer(GetParam()); }

// Glazing type 3 with peak cooling at most 100: facing North options 33, 34
// and 36 pass, facing South 33 and 34, facing West 34 alone. Option 33 costs
// £640/m², 34 £650/m²; annual heating and cooling (kWh/m²) of 33 are 1.5 and
// 55.1 facing North, 1.5 and 65.8 facing South; of 34 1.8 and 49.1 North,
// 1.7 and 61.6 South, 1.8 and 55.8 West. The benchmark, option 5, costs
// £415/m² and uses 3.1 and 77.6 North, 2 and 140.3 South.
const std::vector<std::string> Glazing3Cooling100 = {"--glazing-type", "3", "--peak-cooling", "100"};

// Puts the command word in front and the shared glazing and cooling filter behind, so a case lists
// only what differs. Cases that need another filter must write the whole line out, as
// NoOptionAtOneElevation does with its limit of 60. The argument is taken by value, so the
// insertions change a copy.
std::vector<std::string> building(std::vector<std::string> args)
{
    args.insert(args.begin(), "building");
    args.insert(args.end(), Glazing3Cooling100.begin(), Glazing3Cooling100.end());
    return args;
}

// Costs scale with façade area, annual energy and daylight with floor area. With three elevations,
// option 34 heats with 1.8×200 + 1.7×100 + 1.8×100 = 710 kWh and the choices 33, 33, 34 with 300 +
// 150 + 180 = 630, hence the difference of -80; daylight differs by 4.005 − 2.1 = 1.905. Without
// --energy the running cost and payback columns stay empty but keep their commas. In the text form
// a star marks the highest peak of a line, and a tie goes to the earlier elevation: Front and Side
// both have 64.4, and Front is starred.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingCommand,
    testing::Values(
        // 33: £640 × 150 m², 1.5×200 + 1.5×100 kWh heating, 55.1×200 + 65.8×100
        // cooling, over 300 m² of floor. At £0.1/kWh through 0.8 efficiency
        // and £0.2/kWh at a COP of 4, 450 × 0.125 + 17600 × 0.05 = £936.25 a
        // year against the benchmark's 820 × 0.125 + 29550 × 0.05 = £1580:
        // (96000 − 62250) / 643.75 years. 34: (97500 − 62250) / 714.75.
        CliCase{"JsonOfTwoElevationsWithEnergy",
                building({"--elevation", "Front:N:100:200", "--elevation", "Garden:south:50:100", "--energy",
                          "0.1:0.8:0.2:4", "--format", "json"}),
                {"{", "  \"elevations\": [",
                 "    {\"name\": \"Front\", \"orientation\": \"North\", \"facade_area\": 100, \"floor_area\": 200},",
                 "    {\"name\": \"Garden\", \"orientation\": \"South\", \"facade_area\": 50, \"floor_area\": 100}",
                 "  ],", "  \"by\": \"cost\",", "  \"single_systems\": [",
                 "    {\"option\": 33, \"name\": \"Narrow 3850mm Height NDSF; Fritted Outer\", \"cost\": 96000, "
                 "\"annual_heating\": 450, \"annual_cooling\": 17600, \"annual_total\": 18050, "
                 "\"annual_total_per_floor_area\": 60.1666666666667, \"daylight_factor\": 4.64, \"running_cost\": "
                 "936.25, \"payback_years\": 52.4271844660194, \"peaks\": [{\"elevation\": \"Front\", "
                 "\"peak_heating\": 62.4, \"peak_cooling\": 56.9, \"peak_solar\": 28.3}, {\"elevation\": \"Garden\", "
                 "\"peak_heating\": 62.1, \"peak_cooling\": 79.7, \"peak_solar\": 102.2}]},",
                 "    {\"option\": 34, \"name\": \"Narrow 3850mm Height NDSF; Interstitial Blinds\", \"cost\": 97500, "
                 "\"annual_heating\": 530, \"annual_cooling\": 15980, \"annual_total\": 16510, "
                 "\"annual_total_per_floor_area\": 55.0333333333333, \"daylight_factor\": 2.1, \"running_cost\": "
                 "865.25, \"payback_years\": 49.3179433368311, \"peaks\": [{\"elevation\": \"Front\", "
                 "\"peak_heating\": 64.4, \"peak_cooling\": 52.7, \"peak_solar\": 18.8}, {\"elevation\": \"Garden\", "
                 "\"peak_heating\": 64.1, \"peak_cooling\": 66.7, \"peak_solar\": 47.2}]}",
                 "  ],", "  \"per_elevation\": {",
                 "    \"choices\": [{\"elevation\": \"Front\", \"option\": 33}, {\"elevation\": \"Garden\", "
                 "\"option\": 33}],",
                 "    \"totals\": {\"cost\": 96000, \"annual_heating\": 450, \"annual_cooling\": 17600, "
                 "\"annual_total\": 18050, \"annual_total_per_floor_area\": 60.1666666666667, \"daylight_factor\": "
                 "4.64, \"running_cost\": 936.25},",
                 "    \"difference_to_best_single\": {\"cost\": 0, \"annual_heating\": 0, \"annual_cooling\": 0, "
                 "\"annual_total\": 0, \"annual_total_per_floor_area\": 0, \"daylight_factor\": 0, \"running_cost\": "
                 "0}",
                 "  },", "  \"briefs\": [null, null],", "  \"decision\": null", "}"}},
        // Only 34 passes everywhere: £650 × 170 m², 1.8×200 + 1.7×100 + 1.8×100
        // heating, 49.1×200 + 61.6×100 + 55.8×100 cooling, 400 m² of floor.
        // Per elevation by cost 33, 33, 34: £640×150 + 650×20; 1.5×300 + 1.8×100;
        // 55.1×200 + 65.8×100 + 55.8×100; daylight (4.64×300 + 2.1×100) / 400.
        CliCase{"CsvOfThreeElevationsMixing",
                building({"--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--elevation",
                          "Side:west:20:100", "--format", "csv"}),
                {"system,options,name,cost,annual_heating,annual_cooling,annual_total,annual_total_per_floor_area,"
                 "daylight_factor,running_cost,payback_years,peak_heating_1,peak_cooling_1,peak_solar_1,"
                 "peak_heating_2,peak_cooling_2,peak_solar_2,peak_heating_3,peak_cooling_3,peak_solar_3",
                 "single,34,\"Narrow 3850mm Height NDSF; Interstitial Blinds\",110500,710,21560,22270,55.675,2.1,,,"
                 "64.4,52.7,18.8,64.1,66.7,47.2,64.4,77.8,56.5",
                 "per elevation,\"33;33;34\",,109000,630,23180,23810,59.525,4.005,,,62.4,56.9,28.3,62.1,79.7,102.2,"
                 "64.4,77.8,56.5",
                 "difference to best single,,,-1500,-80,1620,1540,3.85,1.905,,,,,,,,,,,"}},
        CliCase{"TextOfThreeElevationsMixing",
                building({"--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--elevation",
                          "Side:W:20:100"}),
                {"Building of 3 elevations: 170 m² of façade serving 400 m² of floor",
                 "  Front (North): façade 100 m², floor 200 m²", "  Garden (South): façade 50 m², floor 100 m²",
                 "  Side (West): façade 20 m², floor 100 m²", "",
                 "Systems that pass at every elevation, best first by façade cost: 1",
                 "Option 34 (Narrow 3850mm Height NDSF; Interstitial Blinds): Façade cost £110500; Annual heating "
                 "710 kWh/yr; Annual cooling 21560 kWh/yr; Annual total 22270 kWh/yr; Annual total per floor area "
                 "55.7 kWh/m² floor area; Daylight factor 2.10 %",
                 "    Peak heating (W/m² floor area): Front 64.4*, Garden 64.1, Side 64.4",
                 "    Peak cooling (W/m² floor area): Front 52.7, Garden 66.7, Side 77.8*",
                 "    Peak solar gain (W/m² floor area): Front 18.8, Garden 47.2, Side 56.5*", "",
                 "Each elevation's best that passes there, by façade cost:", "  Front (North): Option 33",
                 "  Garden (South): Option 33", "  Side (West): Option 34",
                 "  Totals: Façade cost £109000; Annual heating 630 kWh/yr; Annual cooling 23180 kWh/yr; Annual "
                 "total 23810 kWh/yr; Annual total per floor area 59.5 kWh/m² floor area; Daylight factor 4.00 %",
                 "  Against Option 34 on every elevation: Façade cost -£1500; Annual heating -80 kWh/yr; Annual "
                 "cooling +1620 kWh/yr; Annual total +1540 kWh/yr; Annual total per floor area +3.9 kWh/m² floor "
                 "area; Daylight factor +1.90 %",
                 "", "Peak loads are per elevation and never added up: a whole-building peak needs a simulation."}},
        // By annual total, 34 is best facing North (50.9 against 56.6 and
        // 69.9) and South (63.3 against 67.3).
        CliCase{"ByAnnualTotalChoosesPerElevation",
                building({"--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--by", "annual-total",
                          "--format", "csv"}),
                {"single,34,\"Narrow 3850mm Height NDSF; Interstitial Blinds\",97500,530,15980,16510,"
                 "55.0333333333333,2.1,,,64.4,52.7,18.8,64.1,66.7,47.2",
                 "single,33,\"Narrow 3850mm Height NDSF; Fritted Outer\",96000,450,17600,18050,60.1666666666667,4.64,"
                 ",,62.4,56.9,28.3,62.1,79.7,102.2",
                 "per elevation,\"34;34\",,97500,530,15980,16510,55.0333333333333,2.1,,,64.4,52.7,18.8,64.1,66.7,47.2"},
                false},
        // Nothing of type 3 passes facing South at 60: no choice there, no
        // totals; facing North 33 (£640) and 34 (£650) pass.
        CliCase{
            "NoOptionAtOneElevation",
            {"building", "--elevation", "Front:N:100:200", "--elevation", "Garden:S:50:100", "--glazing-type", "3",
             "--peak-cooling", "60", "--format", "json"},
            {"  \"single_systems\": [],",
             "    \"choices\": [{\"elevation\": \"Front\", \"option\": 33}, {\"elevation\": \"Garden\", \"option\": "
             "null}],",
             "    \"totals\": null,", "    \"difference_to_best_single\": null"},
            false},
        CliCase{
            "NameHoldingColons",
            {"building", "--elevation", "Block A: East:E:10:20", "--cost", "400", "--format", "json"},
            {"    {\"name\": \"Block A: East\", \"orientation\": \"East\", \"facade_area\": 10, \"floor_area\": 20}"},
            false}),
    [](const testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// Keeps the refused command lines in a suite apart from the answered ones, since they are checked
// by expectUsageLine against a single message.
class BuildingUsageErrors : public testing::TestWithParam<UsageLine> {};

TEST_P(BuildingUsageErrors, ExitWithStatusTwoAndOneLine) { expectUsageLine(GetParam()); }

// Builds a line one elevation past the limit of 16. Each elevation is valid by itself, so the
// count is the one thing left to refuse.
std::vector<std::string> withSeventeen()
{
    std::vector<std::string> args = {"building"};
    // The number in the name lets the expected message show which elevation was refused: E17, the
    // first one past the limit, not the whole list.
    for (int e = 1; e <= 17; ++e)
        args.insert(args.end(), {"--elevation", "E" + std::to_string(e) + ":N:1:1"});
    return args;
}

// The rows fall into two groups: text that cannot be read as the flag's value, and values that
// read well but overflow once combined. In RunningCostTooLarge the price 1e308 and the efficiency
// 1e-10 each meet the sign rules, yet a price per delivered kWh of 1e308 / 1e-10 = 1e318 is past
// the largest double, about 1.8e308. For the elevation parts, "N:10:20" has one part too few,
// while ":N:10:20" has all four with an empty first one, so the two get different messages.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BuildingUsageErrors,
    testing::Values(
        UsageLine{"NoElevation",
                  {"building", "--cost", "500"},
                  "building needs at least one --elevation NAME:ORIENTATION:FACADE_M2:FLOOR_M2"},
        UsageLine{"UnknownOrientation",
                  {"building", "--elevation", "Front:Up:10:20"},
                  "--elevation \"Front:Up:10:20\" has \"Up\", which is not an orientation (N, NE, E, SE, S, SW, W, NW "
                  "or their names)"},
        UsageLine{"ZeroFacadeArea",
                  {"building", "--elevation", "Front:N:0:20"},
                  "--elevation \"Front:N:0:20\" has an area that is not a number above zero"},
        UsageLine{"NegativeFloorArea",
                  {"building", "--elevation", "Front:N:10:-20"},
                  "--elevation \"Front:N:10:-20\" has an area that is not a number above zero"},
        UsageLine{"AreaNotANumber",
                  {"building", "--elevation", "Front:N:ten:20"},
                  "--elevation \"Front:N:ten:20\" has an area that is not a number above zero"},
        UsageLine{"TooFewParts",
                  {"building", "--elevation", "N:10:20"},
                  "--elevation \"N:10:20\" is not NAME:ORIENTATION:FACADE_M2:FLOOR_M2 (as in Front:South:120:450)"},
        UsageLine{"NoName",
                  {"building", "--elevation", ":N:10:20"},
                  "--elevation \":N:10:20\" has no name before the orientation"},
        UsageLine{"SeventeenElevations", withSeventeen(),
                  "--elevation \"E17:N:1:1\" is one elevation too many; a building has at most 16"},
        UsageLine{
            "EnergyOfThreeParts",
            {"building", "--elevation", "F:N:1:1", "--energy", "0.1:0.9:0.2"},
            "--energy \"0.1:0.9:0.2\" is not HEAT_PRICE:HEAT_EFFICIENCY:COOL_PRICE:COOL_COP (as in 0.07:0.9:0.25:3)"},
        UsageLine{
            "EnergyNotANumber",
            {"building", "--elevation", "F:N:1:1", "--energy", "0.1:x:0.2:3"},
            "--energy \"0.1:x:0.2:3\" is not HEAT_PRICE:HEAT_EFFICIENCY:COOL_PRICE:COOL_COP (as in 0.07:0.9:0.25:3)"},
        UsageLine{"ZeroEfficiency",
                  {"building", "--elevation", "F:N:1:1", "--energy", "0.1:0:0.2:3"},
                  "--energy \"0.1:0:0.2:3\" needs prices of 0 or more and efficiencies above 0"},
        UsageLine{"NegativeCop",
                  {"building", "--elevation", "F:N:1:1", "--energy", "0.1:0.9:0.2:-3"},
                  "--energy \"0.1:0.9:0.2:-3\" needs prices of 0 or more and efficiencies above 0"},
        UsageLine{"NegativePrice",
                  {"building", "--elevation", "F:N:1:1", "--energy", "-0.1:0.9:0.2:3"},
                  "--energy \"-0.1:0.9:0.2:3\" needs prices of 0 or more and efficiencies above 0"},
        UsageLine{"PeakAsBy",
                  {"building", "--elevation", "F:N:1:1", "--by", "peak-cooling"},
                  "--by \"peak-cooling\" is a peak load, which is never added up over a building; use cost, "
                  "annual-heating, annual-cooling, annual-total, daylight, whole-life-carbon or life-cycle-cost"},
        UsageLine{"UnknownBy",
                  {"building", "--elevation", "F:N:1:1", "--by", "colour"},
                  "--by \"colour\" names no building total; use cost, annual-heating, annual-cooling, annual-total, "
                  "daylight, whole-life-carbon or life-cycle-cost"},
        UsageLine{"OrientationFlag",
                  {"building", "--elevation", "F:N:1:1", "--orientation", "N"},
                  "unknown flag \"--orientation\" for building (see --help)"},
        UsageLine{"ElevationOnOptions",
                  {"options", "--elevation", "F:N:1:1"},
                  "unknown flag \"--elevation\" for options (see --help)"},
        // Each area is finite, but two add up past the largest double.
        UsageLine{"AreasTooLargeToAddUp",
                  {"building", "--elevation", "A:N:1e308:1e308", "--elevation", "B:N:1e308:1e308", "--format", "json"},
                  "building: the elevations' areas add up to more than a number can hold"},
        // One area of 1e306 m² times the dataset's £/m² (the dearest is £680).
        UsageLine{"AreaTimesFigureTooLarge",
                  {"building", "--elevation", "A:N:1e306:1", "--format", "csv"},
                  "building: an area times the dataset's figures is more than a number can hold"},
        UsageLine{"RunningCostTooLarge",
                  {"building", "--elevation", "A:N:1:1", "--energy", "1e308:1e-10:0:1"},
                  "building: an area times the dataset's figures is more than a number can hold"},
        UsageLine{"UnknownGlazing",
                  {"building", "--elevation", "F:N:1:1", "--glazing-type", "9"},
                  "--glazing-type \"9\" is not a glazing type; use 1 to 4 or one of \"Double Glazed\", \"Vented Façade "
                  "(500mm)\", \"Vented Façade (250mm)\", \"Triple Glazed\""}),
    [](const testing::TestParamInfo<UsageLine>& info) { return std::string(info.param.name); });

// --- Peaks are never added up ---

// Four elevations, two facing North; all 37 options pass everywhere.
const std::vector<std::string> FourElevations = {"building",      "--elevation",     "Front:N:300:1500",
                                                 "--elevation",   "Back:S:280:1400", "--elevation",
                                                 "Left:E:90:600", "--elevation",     "Right:N:95:650"};
// The orientation codes of FourElevations, in the same order: North 1, South 5, East 3, North 1.
// Change both together; otherwise summedPeaks adds up peaks of some other building, and the search
// for sums could pass without looking for the right ones.
const std::vector<int> FourOrientations = {1, 5, 3, 1};

// The same building for each format, so that the formats are held to the same sums. The shared
// list is copied first and stays as it is for the next call.
std::vector<std::string> inFormat(const char* format)
{
    std::vector<std::string> args = FourElevations;
    args.insert(args.end(), {"--format", format});
    return args;
}

// The figures written in a text, as they are written.
std::set<std::string> numbersIn(const std::string& text)
{
    // A set is enough: the question is whether a figure was written at all, not how often or
    // where.
    std::set<std::string> numbers;
    std::string current;
    // The added space ends a number that runs up to the last character; without it that number
    // would never be inserted.
    for (char c : text + ' ') {
        // A point belongs to a number only after a digit. Signs and letters end a number, so
        // "-1500" is kept as "1500" and "peak_cooling_2" yields "2". The characters are kept as
        // text and never converted, so "55.0" and "55" remain different entries.
        if ((c >= '0' && c <= '9') || (c == '.' && !current.empty())) {
            current += c;
        } else if (!current.empty()) {
            // A point left at the end is a full stop or other punctuation, not a decimal point:
            // "30." is stored as "30".
            numbers.insert(current.back() == '.' ? current.substr(0, current.size() - 1) : current);
            current.clear();
        }
    }
    return numbers;
}

// Each peak of each option summed over the four elevations, in the forms
// an output could write it.
std::set<std::string> summedPeaks()
{
    // The sums are worked out from the dataset's tables, independently of the program's output, so
    // a total that slipped into the output would be recognised whichever option or kind of peak it
    // came from.
    const vitrana::FacadeDataset d = vitrana::FacadeDataset::loaded();
    std::set<std::string> sums;
    for (int option : d.optionNumbers()) {
        for (const vitrana::OrientationTable* table : {&d.PeakHeating, &d.PeakCooling, &d.PeakSolar}) {
            double sum = 0.0;
            // North comes up twice because two elevations face it, and both count. For the peak
            // heating of option 33 that is 62.4 + 62.4 for North and 62.1 for South, before East
            // is added.
            for (int o : FourOrientations)
                sum += (*table)(option, o);
            // One fixed decimal is how the text format writes peaks, as in 64.4.
            std::ostringstream oneDecimal;
            oneDecimal.setf(std::ios::fixed);
            oneDecimal.precision(1);
            oneDecimal << sum;
            sums.insert(oneDecimal.str());
            // The same sum can read differently without a fixed precision: a whole sum has ".0" in
            // the form above and may lack it here. As numbersIn compares text, both spellings have
            // to be in the set.
            sums.insert(vitrana::shortestNumberText(vitrana::roundedFigure(sum)));
        }
    }
    return sums;
}

// The parameter is the value passed to --format.
class PeaksNeverSummed : public testing::TestWithParam<const char*> {};

TEST_P(PeaksNeverSummed, NoSumOfPeaksInTheOutput)
{
    const ProcessResult r = cli(inFormat(GetParam()));
    // Stops here if the run failed: an empty output holds no sums, so the checks below would pass
    // without having tested anything.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::set<std::string> written = numbersIn(r.out);
    // Whole figures are compared, so a sum of 256.1 is not found inside 1256.1. The test cannot
    // tell a peak total from another figure that happens to be spelled the same; after a change to
    // the areas in FourElevations or to the dataset, a failure may be such a coincidence, so look
    // at where the figure stands in the output.
    for (const std::string& sum : summedPeaks())
        EXPECT_EQ(written.count(sum), 0u) << sum << " is a sum of peaks";
}

INSTANTIATE_TEST_SUITE_P(Formats, PeaksNeverSummed, testing::Values("text", "csv", "json"));

std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    // Searching on from the next character rather than from the end of the match also counts
    // overlapping matches: "aa" occurs twice in "aaa". The texts searched for below cannot overlap
    // themselves, so for them the count is the plain one.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// With no filter all 37 options pass, and each lists its peaks once for each of the 4 elevations,
// making 148 of every kind. The count is exact in both directions: a missing elevation lowers it,
// and a peak added to a system's totals or to the per-elevation choices raises it.
TEST(PeaksPerElevation, JsonGivesOnePeakOfEachKindPerSystemAndElevation)
{
    const ProcessResult r = cli(inFormat("json"));
    for (const char* key : {"\"peak_heating\": ", "\"peak_cooling\": ", "\"peak_solar\": "})
        EXPECT_EQ(occurrences(r.out, key), 37u * 4u) << key;
    // Right faces North just as Front does and so has the same peaks per m² of floor; it must
    // still be listed under its own name, once per option.
    EXPECT_EQ(occurrences(r.out, "\"elevation\": \"Right\", \"peak_heating\""), 37u);
}

TEST(PeaksPerElevation, CsvHasPeakColumnsOfEachElevationOnly)
{
    const ProcessResult r = cli(inFormat("csv"));
    const std::string header = r.out.substr(0, r.out.find('\n'));
    // Takes everything from payback_years to the end of the header, so an extra peak column
    // without an elevation number fails the comparison too. If payback_years were missing, substr
    // would throw and the test would fail. The numbers 1 to 4 follow the order of the --elevation
    // flags.
    EXPECT_EQ(header.substr(header.find("payback_years")),
              "payback_years,peak_heating_1,peak_cooling_1,peak_solar_1,peak_heating_2,peak_cooling_2,peak_solar_2,"
              "peak_heating_3,peak_cooling_3,peak_solar_3,peak_heating_4,peak_cooling_4,peak_solar_4");
}

TEST(PeaksPerElevation, TextNamesEveryElevationAndSaysASimulationIsNeeded)
{
    const ProcessResult r = cli(inFormat("text"));
    // Front is given first, so its peak opens the list on each option's line.
    EXPECT_EQ(occurrences(r.out, "    Peak cooling (W/m² floor area): Front "), 37u);
    // Three peak lines per option, 111 in all, is the full number of times this unit may appear; a
    // line with a building-wide peak would raise it. The energy unit "kWh/m²" does not count,
    // because an h stands between its W and the slash.
    EXPECT_EQ(occurrences(r.out, "W/m²"), 37u * 3u);
    EXPECT_NE(r.out.find("a whole-building peak needs a simulation"), std::string::npos);
}

}  // namespace
