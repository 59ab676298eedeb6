// Reading a dataset file: every bad file gets its exact first problem and
// gives no dataset; good files in any of the accepted forms read alike.
#include "core/dataset/DatasetFile.h"
#include "DatasetTexts.h"
#include "core/dataset/FileProblem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace vitrana;
using namespace vitrana::testing_texts;

namespace {

// The file as a spreadsheet set to a decimal comma writes it: ";" between
// fields and "," before decimals.
std::string semicolonCsv(int count)
{
    std::string text = validCsv(count);
    // Separators have to change before decimals: the other way round, the new decimal commas would
    // become semicolons as well. In this order "1,Option 1,1,1,4.5,400" turns into "1;Option
    // 1;1;1;4.5;400" and then "1;Option 1;1;1;4,5;400".
    std::replace(text.begin(), text.end(), ',', ';');
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The file with each row's cost and cost index written as `cells`.
std::string costCellsAs(std::string text, const std::string& cells)
{
    // The 9 is the length of ",400,100,", so `cells` must bring its own commas at both ends:
    // ",400,," leaves the cost index blank, while ",400," drops the field. Searching on from at +
    // 1 keeps the loop from matching the same place again.
    for (std::size_t at = text.find(",400,100,"); at != std::string::npos; at = text.find(",400,100,", at + 1))
        text.replace(at, 9, cells);
    return text;
}

// One entry of the table below: how to make a broken file, and the message that must come first
// when it is read.
struct BadFile {
    // Becomes the last part of the test's name through the generator at the end of the table, so
    // GoogleTest needs it unique and free of spaces and punctuation.
    const char* name;
    // A function and not a finished text, so that a file is built only when its own test runs; the
    // largest one has 80008 rows.
    std::function<std::string()> text;
    // Compared whole: the file name, the line, the place in that line, the problem, and in
    // brackets what would be accepted.
    std::string firstError;
};

// GoogleTest finds this overload through the namespace of BadFile and prints the parameter with
// it; otherwise a failure would show the raw bytes of the object.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadDatasetFiles : public testing::TestWithParam<BadFile> {};

// The text goes straight to readDatasetText, so "f.csv" is just the name the messages start with.
// The JSON entries use it too, which holds the reader to telling the two forms apart by their
// content and not by the ending.
TEST_P(BadDatasetFiles, GiveTheirExactFirstProblemAndNoDataset)
{
    const DatasetFileResult result = readDatasetText("f.csv", GetParam().text());
    EXPECT_FALSE(result.dataset.has_value());
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors.front(), GetParam().firstError);
    // The one above the limit is the closing line that counts the problems left out.
    EXPECT_LE(result.errors.size(), MaxShownProblems + 1);
}

// Ends the unknown-column messages, with or without a suggested near miss before it. The names and
// their order are part of the expected text, so a column added to the reader's list has to be
// added here as well.
const std::string KnownColumns =
    "(one of option, name, glazing_type, shading, daylight_factor, cost, cost_index, orientation, peak_heating, "
    "peak_cooling, peak_solar, annual_heating, annual_cooling, benchmark, or a criterion of the file's own as "
    "\"key (unit, lower)\" or \"key (unit, higher)\")";

// Starts with a space because it is joined directly to the end of a message.
const std::string JsonShape = " ({\"records\": [...]} with one object per option and orientation)";

// One row per option keeps 10001 options at 10001 rows, far below the limit of 80000 rows, so that
// the option limit is the one reached. With all eight rows each they would make 80008 rows and
// meet the row limit first, as OverTheRowLimit does.
std::string manyOptionsOfOneRow(int count)
{
    std::string text = Header + "\n";
    for (int number = 1; number <= count; ++number)
        text += row(number, 1);
    return text;
}

// Options 1 and 2 without a cost_index column, option 2 at the cost given.
std::string costIndexOfTwo(const std::string& cost)
{
    std::string text = validCsv(2);
    // The header and the rows must lose the column together, or each row would have one field more
    // than the header.
    text = replaced(text, "cost,cost_index,", "cost,");
    // Each search starts at the front again; it comes to an end because a shortened row, such as
    // ",400,North,", no longer contains the pattern.
    for (std::size_t at; (at = text.find(",400,100,")) != std::string::npos;)
        text.replace(at, 9, ",400,");
    // The leading line break ties the match to the start of a row, and 24 is the length of the
    // whole pattern. The loop ends once no row of option 2 costs 400, so `cost` must be something
    // other than "400".
    for (std::size_t at; (at = text.find("\n2,Option 2,1,1,4.5,400,")) != std::string::npos;)
        text.replace(at, 24, "\n2,Option 2,1,1,4.5," + cost + ",");
    return text;
}

// A header without rows, with `count` extra columns named c0, c1 and so on. Each is quoted because
// the comma in "(u, lower)" would otherwise split it. With 33 of them they fill fields 14 to 46,
// and field 46 is the first one over the limit of 32.
std::string ownColumns(int count)
{
    std::string header = Header;
    for (int i = 0; i < count; ++i)
        header += ",\"c" + std::to_string(i) + " (u, lower)\"";
    return header + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDatasetFiles,
    testing::Values(
        BadFile{"MissingOrientation", [] { return replaced(validCsv(2), row(1, 7), ""); },
                "f.csv:2:1: option 1 lacks West (8 rows per option, one per orientation)"},
        BadFile{"DuplicateRow", [] { return validCsv(2) + row(1, 1); },
                "f.csv:18:8: option 1 has a second North row (one row per option and orientation; the first is on "
                "line 2)"},
        BadFile{"NameDiffersBetweenRows", [] { return replaced(validCsv(1), row(1, 2), row(1, 2, "Other")); },
                "f.csv:3:2: name differs from line 2 (the same on all 8 rows of option 1)"},
        BadFile{"UnknownColumnNearMiss", [] { return replaced(validCsv(1), "peak_cooling", "peak_colling"); },
                "f.csv:1:10: unknown column \"peak_colling\"; did you mean \"peak_cooling\"? " + KnownColumns},
        BadFile{"UnknownColumnFarOff", [] { return replaced(validCsv(1), "cost_index", "price"); },
                "f.csv:1:7: unknown column \"price\" " + KnownColumns},
        BadFile{"NotANumber", [] { return replaced(validCsv(1), ",400,", ",cheap,"); },
                "f.csv:2:6: cost \"cheap\" is not a number (a decimal number such as 12.5)"},
        // 1.120 is a thousand and a hundred and twenty as the file is
        // written, and would read as 1.12.
        BadFile{"DecimalCommaFileWithAPoint", [] { return replaced(semicolonCsv(1), ";400;", ";1.120;"); },
                "f.csv:2:6: cost \"1.120\" is not a number (a decimal comma, no thousands separator)"},
        BadFile{"DecimalCommaFileWithPointAndComma", [] { return replaced(semicolonCsv(1), ";4,5;", ";1.004,5;"); },
                "f.csv:2:5: daylight_factor \"1.004,5\" is not a number (a decimal comma, no thousands separator)"},
        BadFile{"DecimalCommaFileOptionWithAPoint",
                [] { return replaced(semicolonCsv(1), "1;Option 1;", "1.000;Option 1;"); },
                "f.csv:2:1: the option \"1.000\" is no option number (a whole number from 1 to 1000000000)"},
        BadFile{"CommaFileQuotedNumberWithAComma", [] { return replaced(validCsv(1), ",400,", ",\"1,120\","); },
                "f.csv:2:6: cost \"1,120\" is not a number (a decimal point, no thousands separator)"},
        // The row cut short is the cause; that its option lacks a row
        // follows from it, and comes after it.
        BadFile{"ShortRowBeforeTheOptionItLeavesShort",
                [] { return replaced(validCsv(1), row(1, 5), "1,Option 1,1,1,4.5,400,100,South,50,51,52,1.5\n"); },
                "f.csv:6:13: the row has 12 fields (as many as the header's 13)"},
        BadFile{"BadOrientationBeforeTheOptionItLeavesShort", [] { return replaced(validCsv(1), ",South,", ",Sud,"); },
                "f.csv:6:8: the orientation \"Sud\" is unknown (one of North, North East, East, South East, South, "
                "South West, West, North West)"},
        BadFile{"CostIndexPartlyBlank", [] { return replaced(validCsv(1), ",400,100,West,", ",400,,West,"); },
                "f.csv:8:7: cost_index \"\" is not a number (a decimal number such as 12.5)"},
        BadFile{"Infinity", [] { return replaced(validCsv(1), "North,10,", "North,inf,"); },
                "f.csv:2:9: peak_heating \"inf\" is not a finite number (a finite decimal number)"},
        BadFile{"NegativeLoad", [] { return replaced(validCsv(1), "North,10,11,", "North,10,-11,"); },
                "f.csv:2:10: peak_cooling \"-11\" is out of range (0 or more)"},
        BadFile{"Daylight120", [] { return replaced(validCsv(1), ",4.5,", ",120,"); },
                "f.csv:2:5: daylight_factor \"120\" is out of range (0 to 100)"},
        BadFile{"EmptyFile", [] { return std::string(); },
                "f.csv:1:1: the file is empty (a header row, then one row per option and orientation)"},
        BadFile{"HeaderOnly", [] { return Header + "\r\n"; },
                "f.csv:1:1: the file holds no option (one row per option and orientation after the header)"},
        BadFile{"BinaryJunk",
                [] {
                    // The length is passed because a plain C string would end at the NUL. The
                    // literal is split after \x7f because the E that follows is a hex digit and
                    // would be taken into the escape. The NUL is byte 7, ahead of \xff and \xfe,
                    // which are not UTF-8 either, so it is the fault reported.
                    return std::string("\x7f"
                                       "ELF\x02\x01\x00\xff\xfe",
                                       9);
                },
                "f.csv:1:7: the file is not UTF-8 text: a NUL byte (a CSV or JSON text file in UTF-8)"},
        // Each fault in the name of line 2, which starts "1,Op": byte 5.
        BadFile{"Utf8Overlong", [] { return replaced(validCsv(1), ",Option 1,", ",Op\xC0\xAF,"); },
                "f.csv:2:5: the file is not UTF-8 text: an overlong form (a CSV or JSON text file in UTF-8)"},
        BadFile{"Utf8OverlongOfThreeBytes", [] { return replaced(validCsv(1), ",Option 1,", ",Op\xE0\x80\xAF,"); },
                "f.csv:2:5: the file is not UTF-8 text: an overlong form (a CSV or JSON text file in UTF-8)"},
        BadFile{"Utf8Surrogate", [] { return replaced(validCsv(1), ",Option 1,", ",Op\xED\xA0\x80,"); },
                "f.csv:2:5: the file is not UTF-8 text: a surrogate (U+D800 to U+DFFF) (a CSV or JSON text file in "
                "UTF-8)"},
        BadFile{"Utf8PastTheLastCodePoint", [] { return replaced(validCsv(1), ",Option 1,", ",Op\xF4\x90\x80\x80,"); },
                "f.csv:2:5: the file is not UTF-8 text: a code point above U+10FFFF (a CSV or JSON text file in "
                "UTF-8)"},
        BadFile{"Utf8LeadPastTheLastCodePoint",
                [] { return replaced(validCsv(1), ",Option 1,", ",Op\xF5\x80\x80\x80,"); },
                "f.csv:2:5: the file is not UTF-8 text: a code point above U+10FFFF (a CSV or JSON text file in "
                "UTF-8)"},
        BadFile{"Utf8CutShort", [] { return replaced(validCsv(1), ",Option 1,", ",Op\xE2\x82,"); },
                "f.csv:2:5: the file is not UTF-8 text: a character cut short (a CSV or JSON text file in UTF-8)"},
        // {"option": 1, "name": " is 23 bytes.
        BadFile{"Utf8FaultInJson", [] { return replaced(validJson(1), "\"Option 1\"", "\"\xC0\xAF\""); },
                "f.csv:2:24: the file is not UTF-8 text: an overlong form (a CSV or JSON text file in UTF-8)"},
        // 1e308 + 1e308 is past the largest double; annual_cooling is column 13.
        BadFile{"AnnualTotalTooLarge", [] { return replaced(validCsv(1), ",1.1,2.1\n", ",1e308,1e308\n"); },
                "f.csv:2:13: annual_heating plus annual_cooling is more than a number can hold (demands that add "
                "up to a finite number)"},
        // Option 2 costs 1e308, 100 × 1e308 / 400 over the benchmark's: no
        // double holds its cost index.
        BadFile{"CostIndexTooLarge", [] { return costIndexOfTwo("1e308"); },
                "f.csv:10:6: the cost index of option 2 is more than a number can hold (a cost at most 1e306 times "
                "the benchmark's, or a cost_index column)"},
        // Nothing of a file that is no dataset is quoted: it may hold secrets.
        BadFile{"NotADatasetAtAll",
                [] { return std::string("root:$y$j9T$secret:19000:0:99999:7:::\ndaemon:*:19000:0:99999:7:::\n"); },
                "f.csv:1:1: the file is not a dataset: its first record names none of the dataset's columns (a CSV "
                "or JSON file as vitrana-cli dataset writes it)"},
        // {"records": [{"option": is 24 bytes; the 62nd "[" after it opens
        // level 65, at byte 24 + 61 + 1.
        BadFile{
            "JsonNestedTooDeep",
            [] { return "{\"records\": [{\"option\": " + std::string(60000, '[') + std::string(60000, ']') + "}]}"; },
            "f.csv:1:86: the JSON text nests deeper than 64 levels (a list of records of plain fields)"},
        BadFile{"UnclosedQuote", [] { return validCsv(1) + "2,\"Open\n"; },
                "f.csv:10:2: a quoted field is not closed (a closing quote before the end of the file)"},
        BadFile{"OverTheRowLimit", [] { return validCsv(10001); },
                "f.csv:80002:1: more than 80000 rows (at most 10000 options of 8 rows)"},
        BadFile{"OverTheOptionLimit", [] { return manyOptionsOfOneRow(10001); },
                "f.csv:10002:1: more than 10000 options (at most 10000 options)"},
        BadFile{"OverTheOwnCriteriaLimit", [] { return ownColumns(33); },
                "f.csv:1:46: more than 32 criteria of the file's own (at most 32)"},
        BadFile{"OwnKeyIsBuiltIn", [] { return replaced(validCsv(1), "\n", ",\"cost (u, lower)\"\n"); },
                "f.csv:1:14: the criterion key \"cost\" is not one of the file's own to name (lower-case letters, "
                "digits and _, not a built-in key)"},
        BadFile{"JsonMalformed", [] { return std::string("{\"records\": [\n  {\"option\": }\n]}"); },
                "f.csv:2:14: the JSON text is malformed (valid JSON)"},
        BadFile{"JsonNotRecords", [] { return std::string("{\"rows\": []}"); },
                "f.csv:1:1: the JSON text is not a list of records" + JsonShape},
        BadFile{"JsonRecordsAndMore", [] { return replaced(validJson(1), "]}", "], \"more\": 1}"); },
                "f.csv:1:1: the JSON text is not a list of records" + JsonShape},
        BadFile{"JsonRecordNotObject", [] { return replaced(validJson(1), "[\n", "[\n7,\n"); },
                "f.csv:2:1: a record is not an object" + JsonShape},
        BadFile{"JsonExtraField",
                [] { return replaced(validJson(2), "\"option\": 2,", "\"option\": 2, \"colour\": 1,"); },
                "f.csv:10:2: the field \"colour\" is not in the first record (the same fields in every record)"},
        BadFile{"JsonArrayField", [] { return replaced(validJson(1), "\"Option 1\"", "[\"Option 1\"]"); },
                "f.csv:2:2: the field \"name\" holds an array or object (a number, text, true, false or null)"},
        BadFile{"JsonLacksField",
                [] { return replaced(validJson(2), "\"option\": 2, \"name\": \"Option 2\",", "\"option\": 2,"); },
                "f.csv:10:1: the record lacks the field \"name\" (the same fields in every record)"},
        BadFile{"JsonHugeNumber",
                [] { return replaced(validJson(1), "\"peak_heating\": 10,", "\"peak_heating\": 1e400,"); },
                "f.csv:2:164: the number 1e400 is too large (a finite decimal number)"},
        BadFile{"JsonFieldTwice",
                [] { return replaced(validJson(2), "\"option\": 2,", "\"option\": 2, \"option\": 2,"); },
                "f.csv:10:2: the field \"option\" appears twice in the record (each field once)"},
        BadFile{"JsonTrailingText", [] { return validJson(1) + "x"; },
                "f.csv:11:1: the JSON text is malformed (valid JSON)"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Three options give 24 rows, each with a negative cost and so one problem each: 20 are listed and
// the last line counts the other 4.
TEST(DatasetFile, ManyProblemsShowTwentyThenHowManyMore)
{
    std::string text = validCsv(3);
    // The search can resume at the same place, since ",-4," does not match ",400,".
    for (std::size_t at = text.find(",400,"); at != std::string::npos; at = text.find(",400,", at))
        text.replace(at, 5, ",-4,");
    const DatasetFileResult result = readDatasetText("f.csv", text);
    // Stops the test if the count is wrong, because elements 19 and 20 are read next.
    ASSERT_EQ(result.errors.size(), 21u);
    EXPECT_EQ(result.errors[19], "f.csv:21:6: cost \"-4\" is out of range (0 or more)");
    // The closing line belongs to no row and therefore has no line or field number.
    EXPECT_EQ(result.errors[20], "f.csv: 4 more problems");
}

// Builds the same option twice, row by row, in both notations, with a criterion of the file's own
// as the last column.
TEST(DatasetFile, SemicolonAndDecimalCommaReadAsTheirCommaTwin)
{
    // The quotes are needed here, as the comma inside the brackets would otherwise start a new
    // field.
    std::string comma = Header + ",\"carbon (kg, lower)\"\n";
    std::string semicolonHeader = Header;
    std::replace(semicolonHeader.begin(), semicolonHeader.end(), ',', ';');
    // The extra column is added after the header's commas were replaced, so the one in "(kg,
    // lower)" survives, and with ";" between fields it needs no quotes. The file also starts with
    // a UTF-8 byte order mark and ends its lines with CR LF; neither may become part of the first
    // column name or the last value.
    std::string semicolon = "\xEF\xBB\xBF" + semicolonHeader + ";carbon (kg, lower)\r\n";
    for (int o = 1; o <= OrientationCount; ++o) {
        std::string r = row(1, o);
        // Takes off the line break that row() ends with, so that one more field can follow.
        r.pop_back();
        comma += r + ",1.5\n";
        // Separators first and decimals second, for the same reason as in semicolonCsv.
        std::replace(r.begin(), r.end(), ',', ';');
        std::replace(r.begin(), r.end(), '.', ',');
        semicolon += r + ";1,5\r\n";
    }
    const DatasetFileResult a = readDatasetText("a.csv", comma);
    const DatasetFileResult b = readDatasetText("b.csv", semicolon);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a good file.
    ASSERT_TRUE(a.dataset) << a.errors.front();
    ASSERT_TRUE(b.dataset) << b.errors.front();
    EXPECT_EQ(everything(*a.dataset), everything(*b.dataset));
    // everything() lists the values of the file's own criteria but not their units, so the unit is
    // checked apart.
    EXPECT_EQ(b.dataset->ownFigures().front().unit, "kg");
    // The figure comes from the file that wrote it "1,5", so a decimal comma must be understood in
    // added columns too.
    EXPECT_EQ(b.dataset->ownFigure(0, 1, 3), 1.5);
}

// The second file runs backwards through options and orientations, moves orientation to the front
// and cost_index to the end, and uses CR LF. Columns must therefore be found by name and rows by
// their option and orientation.
TEST(DatasetFile, AnyRowOrderColumnOrderAndLineEndReadAlike)
{
    const std::string plain = validCsv(3);
    // This order has to agree with the way the rows are put together in the loop below.
    std::string reordered = "orientation,option,name,glazing_type,shading,daylight_factor,cost,peak_heating,"
                            "peak_cooling,peak_solar,annual_heating,annual_cooling,cost_index\r\n";
    for (int number = 3; number >= 1; --number) {
        for (int orientation = OrientationCount; orientation >= 1; --orientation) {
            std::string r = row(number, orientation);
            const std::string o(orientationName(orientation));
            // Cuts the cost index and the orientation out of the middle; they return at the end
            // and at the front. Option 3 facing North West becomes "North West,3,Option
            // 3,1,1,4.5,400,80,81,82,1.8,2.8,100".
            r = replaced(r, ",400,100," + o + ",", ",400,");
            r.pop_back();
            reordered += o + "," + r + ",100\r\n";
        }
    }
    const DatasetFileResult a = readDatasetText("a.csv", plain);
    const DatasetFileResult b = readDatasetText("b.csv", reordered);
    ASSERT_TRUE(a.dataset);
    ASSERT_TRUE(b.dataset) << (b.errors.empty() ? "" : b.errors.front());
    // The compared text ends with the benchmark option, so with no benchmark marked, the choice
    // must not depend on option 3 standing first in this file.
    EXPECT_EQ(everything(*a.dataset), everything(*b.dataset));
}

// Quoted fields keep their separators, line breaks and doubled quotes,
// wherever in the field they are.
TEST(DatasetFile, QuotedNamesReadExactly)
{
    // Each pair holds the cell as the file writes it and the name it must give. In the third, six
    // quotes are the outer two and two doubled ones, which leaves a name of two quotes. The last
    // also spans two lines, so a line break inside quotes must not end the row.
    const std::pair<std::string, std::string> names[] = {
        {"\"Plain quoted\"", "Plain quoted"},
        {"\"Say \"\"hi\"\", then go\"", "Say \"hi\", then go"},
        {"\"\"\"\"\"\"", "\"\""},
        {"\"Two\nlines; \"\"end\"\"\"", "Two\nlines; \"end\""},
    };
    std::string text = Header + "\n";
    int number = 0;
    // row() writes a name exactly as given, so the quotes have to be in `written` already. The
    // name is repeated on all eight rows, because a name that differs within an option is a
    // problem of its own.
    for (const auto& [written, name] : names) {
        ++number;
        for (int o = 1; o <= OrientationCount; ++o)
            text += row(number, o, written);
    }
    const DatasetFileResult result = readDatasetText("f.csv", text);
    ASSERT_TRUE(result.dataset) << result.errors.front();
    // Options were numbered from 1 in the order of the list, so counting again pairs each name
    // with its option.
    number = 0;
    for (const auto& [written, name] : names)
        EXPECT_EQ(result.dataset->optionName(++number), name) << written;
}

TEST(DatasetFile, TheCauseComesFirstAndWhatFollowsAfter)
{
    const std::string text = replaced(validCsv(2), row(1, 5), "1,Option 1,1,1,4.5,400,100,South,50,51,52,1.5\n");
    const DatasetFileResult result = readDatasetText("f.csv", text);
    const std::vector<std::string> expected = {
        "f.csv:6:13: the row has 12 fields (as many as the header's 13)",
        "f.csv:2:1: option 1 lacks South (8 rows per option, one per orientation)"};
    EXPECT_EQ(result.errors, expected);
}

// A cost_index column that is blank on every row counts as absent, and the index is computed from
// the costs. A single blank among filled cells is an error instead, as CostIndexPartlyBlank shows.
TEST(DatasetFile, ABlankCostIndexColumnIsTheColumnLeftOut)
{
    const DatasetFileResult blank = readDatasetText("f.csv", costCellsAs(validCsv(3), ",400,,"));
    ASSERT_TRUE(blank.dataset) << blank.errors.front();
    // Header and rows both drop the column here, so each has 12 fields.
    const DatasetFileResult omitted =
        readDatasetText("g.csv", costCellsAs(validCsv(3, replaced(Header, ",cost_index", "")), ",400,"));
    ASSERT_TRUE(omitted.dataset) << omitted.errors.front();
    EXPECT_EQ(everything(*blank.dataset), everything(*omitted.dataset));
    // Every option costs as the benchmark, option 1: index 100.
    EXPECT_EQ(blank.dataset->CostIndex(3), 100.0);
}

// The index is 100 times an option's cost over that of the benchmark. Here the benchmark is option
// 2, marked in its own column, so that taking the first option by default would give wrong
// figures.
TEST(DatasetFile, CostIndexOmittedIsComputedAgainstTheMarkedBenchmark)
{
    std::string text = "option,name,glazing_type,shading,daylight_factor,cost,orientation,peak_heating,"
                       "peak_cooling,peak_solar,annual_heating,annual_cooling,benchmark\n";
    // With 400 as the benchmark, 300 gives 75 and 333 gives 83.25, which is kept as the whole
    // number 83.
    const std::pair<int, const char*> options[] = {{1, "300"}, {2, "400"}, {3, "333"}};
    for (const auto& [number, cost] : options) {
        // Glazing type and shading are written as words, where the other files in these tests use
        // codes. The benchmark cell is "yes" on all eight rows of option 2 and empty on the
        // others.
        for (int o = 1; o <= OrientationCount; ++o)
            text += std::to_string(number) + ",N,Curtain wall,with," + "3," + cost + ","
                    + std::string(orientationName(o)) + ",1,1,1,1,1," + (number == 2 ? "yes" : "") + "\n";
    }
    const DatasetFileResult result = readDatasetText("f.csv", text);
    ASSERT_TRUE(result.dataset) << result.errors.front();
    EXPECT_EQ(result.dataset->benchmarkOption(), 2);
    EXPECT_EQ(result.dataset->CostIndex(1), 75.0);
    EXPECT_EQ(result.dataset->CostIndex(2), 100.0);
    EXPECT_EQ(result.dataset->CostIndex(3), 83.0);
    // The type appears on 24 rows but is listed once.
    EXPECT_EQ(result.dataset->glazingTypes(), std::vector<std::string>{"Curtain wall"});
    EXPECT_EQ(result.dataset->GlzShding(1), WithShading);
}

}  // namespace

// A path that is not a regular file is refused before a byte is read, with
// its cause; a FIFO would otherwise wait for a writer for ever.
TEST(DatasetFile, WhatIsNoRegularFileIsRefusedWithItsCause)
{
    // An array and not a pointer to a literal, because mkdtemp writes the real name over the six X
    // characters.
    char folder[] = "/tmp/vitrana-dataset-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo.csv";
    // Creating the FIFO opens no end of it; a reader that opened it in the usual blocking way
    // would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero never reaches an end, so a size limit checked after reading would not help. The
    // last path does not exist, and its cause is the system's own error text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder, "it is a folder, not a regular file"},
        {fifo, "it is not a regular file (a device, a pipe or a socket)"},
        {"/dev/zero", "it is not a regular file (a device, a pipe or a socket)"},
        {std::string(folder) + "/missing.csv", "No such file or directory"},
    };
    for (const auto& [path, cause] : cases) {
        const DatasetFileResult result = readDatasetFile(path);
        EXPECT_FALSE(result.dataset.has_value());
        // No line of the file is known at this point, so the place is 1:1. Comparing the whole
        // list ensures that the refusal is the only problem reported.
        EXPECT_EQ(result.errors, std::vector<std::string>{path + ":1:1: the file cannot be read: " + cause
                                                          + " (a dataset file of at most 64 MiB)"});
    }
    ::unlink(fifo.c_str());
    ::rmdir(folder);
}
