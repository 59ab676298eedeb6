/*
 * Feeds small tables as text to importParametricText() and checks the dataset it gives or the
 * first error it reports. Accepted tables go through imported() and refused ones through
 * firstError(), and both pass the name "table.csv", which then shows up in messages and source
 * lines. Most tests share one sixteen-row table, and withLine() swaps a single line of it to make
 * a faulty variant. One test carries the result on through datasetText() and readDatasetText() to
 * see that it survives being written and read back.
 */
#include "core/import/ParametricTable.h"

#include "core/dataset/DatasetFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vitrana::import {
namespace {

// Two combinations of depth and WWR at the eight orientations, the second's
// bearings written as a script may (360 for North, -45 for North West, a
// few degrees off), rows in no particular order.
const std::string DesignExplorerTable = "in:Depth [ft],in:WWR,in:Orientation,out:Cooling[kWh],out:sDA [%],img,threeD\n"
                                        "10,0.4,0,1200.5,55,a.png,a.json\n"
                                        "10,0.4,45,1210,54,a.png,a.json\n"
                                        "10,0.4,92,1300,50,a.png,a.json\n"
                                        "10,0.4,135,1400,48,a.png,a.json\n"
                                        "12,0.6,360,900,70,b.png,b.json\n"
                                        "10,0.4,180,1500,45,a.png,a.json\n"
                                        "10,0.4,225,1450,46,a.png,a.json\n"
                                        "10,0.4,270,1350,47,a.png,a.json\n"
                                        "10,0.4,315,1250,52,a.png,a.json\n"
                                        "12,0.6,44,910,69,b.png,b.json\n"
                                        "12,0.6,90,1000,65,b.png,b.json\n"
                                        "12,0.6,137,1100,62,b.png,b.json\n"
                                        "12,0.6,180,1150,60,b.png,b.json\n"
                                        "12,0.6,225,1120,61,b.png,b.json\n"
                                        "12,0.6,270,1050,63,b.png,b.json\n"
                                        "12,0.6,-45,950,68,b.png,b.json\n";

// A refusal is recorded as a failure that shows the first error, and the caller gets an empty
// dataset. EXPECT is used because a GoogleTest ASSERT can only return from a function that returns
// void.
ImportedDataset imported(const std::string& text, const TableOptions& options = {})
{
    ImportResult result = importParametricText("table.csv", text, options);
    EXPECT_TRUE(result.dataset) << (result.errors.empty() ? "" : result.errors.front());
    // The result is a local, so the dataset can be moved out of it instead of copied.
    return result.dataset ? std::move(*result.dataset) : ImportedDataset{};
}

// Gives the first error only, so a table with several faults is judged by the one reported first.
// An empty string means that no error came back, which then fails the caller's comparison as well.
std::string firstError(const std::string& text, const TableOptions& options = {})
{
    const ImportResult result = importParametricText("table.csv", text, options);
    EXPECT_FALSE(result.dataset);
    return result.errors.empty() ? "" : result.errors.front();
}

TEST(ParametricTable, EachCombinationOfInputsIsAnOptionAtEightOrientations)
{
    const ImportedDataset d = imported(DesignExplorerTable);
    // The in: columns are folded into the name, img and threeD are dropped, and each out: column
    // becomes a lower-case key with its unit and direction.
    EXPECT_EQ(d.header,
              (std::vector<std::string>{"option", "name", "orientation", "cooling (kWh, lower)", "sda (%, higher)"}));
    // This must stop the test when it fails, since the lines below index up to row 15.
    ASSERT_EQ(d.rows.size(), 16u);
    EXPECT_EQ(d.optionCount, 2);
    EXPECT_EQ(d.rows[0], (std::vector<std::string>{"1", "Depth 10 ft, WWR 0.4", "North", "1200.5", "55"}));
    // Rows come out by option and then clockwise from North, whatever their order in the table.
    // Bearing 92 is 2° off East, so it lands at index 2 of option 1.
    EXPECT_EQ(d.rows[2], (std::vector<std::string>{"1", "Depth 10 ft, WWR 0.4", "East", "1300", "50"}));
    // Option 2 starts at index 8. Its North row was written as 360 and stood among the rows of
    // option 1.
    EXPECT_EQ(d.rows[8], (std::vector<std::string>{"2", "Depth 12 ft, WWR 0.6", "North", "900", "70"}));
    // Bearing 137 counts as South East, the fourth orientation, so its index is 8 + 3 = 11.
    EXPECT_EQ(d.rows[11], (std::vector<std::string>{"2", "Depth 12 ft, WWR 0.6", "South East", "1100", "62"}));
    // Bearing -45 is the same direction as 315, North West, which comes last.
    EXPECT_EQ(d.rows[15], (std::vector<std::string>{"2", "Depth 12 ft, WWR 0.6", "North West", "950", "68"}));
    EXPECT_EQ(d.sourceLines[0], "parametric study table table.csv: 2 options at 8 orientations");
    // The orientation column is not part of the combination, as it tells apart the rows within an
    // option.
    EXPECT_EQ(d.sourceLines[1], "options: one per combination of in:Depth [ft], in:WWR, named by them");
    EXPECT_EQ(d.sourceLines[3], "cooling (kWh, lower): out:Cooling[kWh]");
    ASSERT_EQ(d.criteria.size(), 2u);
    EXPECT_EQ(d.criteria[1].unit, "%");
    EXPECT_EQ(d.criteria[1].rule, "out:sDA [%], higher is better");
}

// The file written opens as a dataset of the table's own criteria.
TEST(ParametricTable, TheFileReadsBackAsADataset)
{
    const DatasetFileResult back = readDatasetText("imported.csv", datasetText(imported(DesignExplorerTable)));
    ASSERT_TRUE(back.dataset) << (back.errors.empty() ? "" : back.errors.front());
    const FacadeDataset& d = *back.dataset;
    EXPECT_EQ(d.optionName(2), "Depth 12 ft, WWR 0.6");
    ASSERT_EQ(d.ownFigures().size(), 2u);
    EXPECT_EQ(d.ownFigures()[1].field, "sda");
    EXPECT_TRUE(d.ownFigures()[1].higherIsBetter);
    // Figure 0 is cooling, counted from 0, while option 2 and orientation 4 (South East) count
    // from 1. The value 1100 occurs once in the table, so a slip in any of the three would show.
    EXPECT_EQ(d.ownFigure(0, 2, 4), 1100.0);
    EXPECT_TRUE(d.provenance().source.starts_with("parametric study table table.csv: 2 options"));
}

TEST(ParametricTable, HigherNamesAColumnWithOrWithoutItsPrefixAndUnit)
{
    // The same column by its bare name, by its full header and without the prefix alone. Each
    // spelling must turn cooling to higher and leave sda as it was.
    for (const char* given : {"Cooling", "out:Cooling[kWh]", "Cooling[kWh]"}) {
        SCOPED_TRACE(given);
        const ImportedDataset d = imported(DesignExplorerTable, {std::nullopt, {given}});
        EXPECT_EQ(d.header.at(3), "cooling (kWh, higher)");
        EXPECT_EQ(d.header.at(4), "sda (%, higher)");
    }
    // A name that matches no out: column is an error, not ignored. It is placed at the header's
    // start because no column can be pointed to.
    EXPECT_EQ(firstError(DesignExplorerTable, {std::nullopt, {"Heating"}}),
              "table.csv:1:1: no out: column is \"Heating\" (the out: columns the higher option names)");
}

// The daylight metrics are higher-is-better by name, in any case; the key
// of a column named as a built-in column is set apart.
TEST(ParametricTable, DaylightMetricsAreHigherAndKeysAvoidBuiltInNames)
{
    std::string table = "in:azimuth,out:UDI 100-2000,out:Daylight[%],out:Cost[GBP]\n";
    // Bearings 0, 45 and so on up to 315 give the one option its full set of eight rows.
    for (int bearing = 0; bearing < 360; bearing += 45)
        table += std::to_string(bearing) + ",1,2,3\n";
    const ImportedDataset d = imported(table);
    // Spaces and hyphens turn into underscores in a key. A column without a unit keeps the empty
    // place before the comma, and the keys that would clash get the prefix "out_".
    EXPECT_EQ(d.header, (std::vector<std::string>{"option", "name", "orientation", "udi_100_2000 (, higher)",
                                                  "out_daylight (%, higher)", "out_cost (GBP, lower)"}));
    // The azimuth is the only input, so no other value is left to name the option and its number
    // is used.
    EXPECT_EQ(d.rows[0][1], "Option 1");
}

TEST(ParametricTable, TheOrientationColumnCanBeNamed)
{
    std::string table = "in:Facing,in:WWR,out:EUI[kWh/m2]\n";
    // EUI is the bearing plus one, so each row's figure tells which bearing it came from: 315
    // gives the 316 expected in row 7 below.
    for (int bearing = 0; bearing < 360; bearing += 45)
        table += std::to_string(bearing) + ",0.3," + std::to_string(bearing + 1) + "\n";
    // "Facing" holds neither "orient" nor "azimuth", so the same table is refused until the option
    // names the column.
    EXPECT_EQ(firstError(table), "table.csv:1:1: no in: column names the orientation (an in: column whose name holds "
                                 "\"orient\" or \"azimuth\", or one named by the orientation option)");
    const ImportedDataset d = imported(table, {"Facing", {}});
    EXPECT_EQ(d.rows[7], (std::vector<std::string>{"1", "WWR 0.3", "North West", "316"}));
}

// One faulty table and its whole first error. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores, as GoogleTest requires.
struct BadTable {
    const char* name;
    std::string text;
    const char* error;
};

class BadTableTest : public testing::TestWithParam<BadTable> {};

// The whole message is compared, including the line and column it starts with, both counted from
// 1.
TEST_P(BadTableTest, IsRefusedAtItsPlace) { EXPECT_EQ(firstError(GetParam().text), GetParam().error); }

std::string withLine(std::size_t line, const std::string& replacement)
{
    std::string text = DesignExplorerTable;
    std::size_t start = 0;
    for (std::size_t i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, replacement);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadTableTest,
    testing::Values(
        BadTable{"BearingBetweenTwo", withLine(4, "10,0.4,96,1300,50,a.png,a.json"),
                 "table.csv:4:3: the orientation \"96\" is not within 5° of one of the eight (degrees clockwise from "
                 "north: 0 North, 45 North East, 90 East, … 315 North West)"},
        BadTable{"MissingOrientation", withLine(4, "10,0.4,45,1300,50,a.png,a.json"),
                 "table.csv:2:3: the combination \"Depth 10 ft, WWR 0.4\" lacks East (a row for each of the 8 "
                 "orientations)"},
        BadTable{"NotANumber", withLine(3, "10,0.4,45,n/a,54,a.png,a.json"),
                 "table.csv:3:4: out:Cooling[kWh] \"n/a\" is not a number (a decimal number such as 12.5)"},
        BadTable{"PointInASemicolonTable", "in:Orientation;out:EUI\n0;1.120\n",
                 "table.csv:2:2: out:EUI \"1.120\" is not a number (a decimal number such as 12,5)"},
        BadTable{"UnknownColumn", "in:Orientation,out:EUI,notes\n0,1,x\n",
                 "table.csv:1:3: unknown column \"notes\" (in: and out: columns, as in:WWR or out:Cooling[kWh]; img "
                 "and threeD are left aside)"},
        // "0,1" and then C0 AF, the overlong "/", at byte 4 of line 2.
        BadTable{"NotUtf8", "in:Orientation,out:EUI\n0,1\xC0\xAF\n",
                 "table.csv:2:4: the file is not UTF-8 text: an overlong form (a CSV or JSON text file in UTF-8)"},
        BadTable{"NoOutput", "in:Orientation,in:WWR\n0,1\n",
                 "table.csv:1:1: the table has no out: column (a header of in: and out: columns, as "
                 "out:Cooling[kWh])"},
        BadTable{"TwoOrientations", "in:Orientation,in:Azimuth,out:EUI\n0,0,1\n",
                 "table.csv:1:2: more than one in: column names the orientation (one, or the orientation option "
                 "naming it)"},
        BadTable{"SameKeyTwice", "in:Orientation,out:EUI [kWh],out:eui\n0,1,2\n",
                 "table.csv:1:3: the criterion \"eui\" of \"out:eui\" is that of column 2 too (out: columns of "
                 "distinct names)"},
        BadTable{"NoRow", "in:Orientation,out:EUI\n",
                 "table.csv:1:1: the table holds no row (a header, then one "
                 "row per run)"}),
    [](const testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vitrana::import
