// Runs the built vitrana-cli as a user would and checks what it prints.
#include "RunProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>

namespace {

// Runs the built program as a child process and compares its exit status, stdout and stderr with
// fixed text. Tests of answers and usage errors go through cli(), which leaves stdout at
// runProcess's default, while tests of failing output call runProcess with a Stdout target. Two
// tables of rows feed parameterised suites, one for wrong command lines and one for answers that
// cannot be written, and each row's name becomes part of its test's name. The tests share no state
// and can run in any order. The expected figures are those of the dataset the program uses when no
// --dataset is given.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// Counts line breaks, not lines, so text without a final break counts one fewer: "a\nb" gives 1. A
// count of 1 on stderr therefore also demands that the message ends its line.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(CliOptions, TextListsOneEntryPerLine)
{
    // Text is the format when no --format is given. The criteria combine, so an entry is listed
    // only if it passes all three. "South West" is one element of the list and so one argument,
    // space included.
    const ProcessResult r =
        cli({"options", "--orientation", "South West", "--peak-cooling", "100", "--without-shading"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Option 8\nOption 9\nOption 12\nOption 30\nOption 33\nOption 37\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliOptions, NothingPassingIsNoError)
{
    // The lowest cost in the dataset is 400, so a bound of 1 excludes every option. The empty
    // answer still ends with status 0. This also covers the joined form --cost=1, where other
    // tests pass flag and value apart.
    const ProcessResult r = cli({"options", "--cost=1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
}

TEST(CliOptions, GlazingTypeByCodeOrName)
{
    EXPECT_EQ(cli({"options", "--glazing-type", "4"}).out, "Option 37\n");
    EXPECT_EQ(cli({"options", "--glazing-type", "Triple Glazed"}).out, "Option 37\n");
    // Compares two runs with each other rather than with a list, so it holds for whichever options
    // have type 1.
    EXPECT_EQ(cli({"options", "--glazing-type", "Double Glazed"}).out, cli({"options", "--glazing-type", "1"}).out);
    // The name has to match with its non-ASCII letter and its parentheses, both of which reach the
    // program as they stand here.
    EXPECT_EQ(cli({"options", "--glazing-type", "Vented Façade (250mm)"}).out,
              "Option 33\nOption 34\nOption 35\nOption 36\n");
}

TEST(CliOptions, CsvQuotesNamesWithSemicolons)
{
    // The bounds sit on or next to the values of option 18 to show that they are inclusive:
    // daylight 1.76 and peak cooling 82.7 equal its figures, and peak heating 68.9 is just under
    // 69. Daylight is a lower bound, the two peaks are upper bounds. The name comes out in quotes
    // because of its semicolon, although the separator is a comma.
    const ProcessResult r = cli({"options", "--orientation", "East", "--glazing-type", "1", "--daylight", "1.76",
                                 "--peak-cooling", "82.7", "--peak-heating", "69", "--format", "csv"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "option,entry,name,glazing_type,shading,daylight_factor,cost,cost_index,peak_heating,peak_cooling,"
              "peak_solar,annual_heating,annual_cooling\n"
              "18,Option 18,\"Hard Coat Low-E 3200mm Height DGU; 15° Louvres\",1,2,1.76,615,148,68.9,82.7,93.9,3.1,"
              "78.4\n");
}

TEST(CliOptions, JsonNamesTheOrientation)
{
    const ProcessResult r = cli({"options", "--orientation", "West", "--glazing-type", "4", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out,
        "{\n  \"orientation\": \"West\",\n  \"options\": [\n    {\"option\": 37, \"entry\": \"Option 37\", "
        "\"name\": \"High Performance Structural Triple Glazed 3850mm Height TGU\", \"glazing_type\": 4, "
        "\"shading\": 1, \"daylight_factor\": 7.19, \"cost\": 700, \"cost_index\": 169, \"peak_heating\": 36.7, "
        "\"peak_cooling\": 95.8, \"peak_solar\": 88.8, \"annual_heating\": 0.4, \"annual_cooling\": 81.7}\n  ]\n}\n");
    // With no option left the array closes on its own line as [], and the orientation is still
    // named: North, since none was given.
    EXPECT_EQ(cli({"options", "--cost", "1", "--format", "json"}).out,
              "{\n  \"orientation\": \"North\",\n  \"options\": []\n}\n");
}

TEST(CliRanges, TextMatchesTheRangeBoxes)
{
    const ProcessResult r = cli({"ranges", "--orientation", "West"});
    EXPECT_EQ(r.exitCode, 0);
    // Each line is key, minimum and maximum, parted by tabs. Whole numbers carry no decimals: 104,
    // not 104.0.
    EXPECT_EQ(r.out, "peak_heating\t36.7\t104\npeak_cooling\t69.8\t212.8\npeak_solar\t49.2\t249\n"
                     "daylight_factor\t0.83\t9.36\ncost\t400\t815\n");
}

TEST(CliRanges, JsonDefaultsToNorth)
{
    const ProcessResult r = cli({"ranges", "--format", "json"});
    EXPECT_EQ(r.exitCode, 0);
    // The whole object is on one line. Daylight and cost have the same limits here as for West
    // above, because they belong to the option and not to the orientation; the three peaks differ.
    EXPECT_EQ(r.out,
              "{\"orientation\": \"North\", \"peak_heating\": {\"min\": 37.2, \"max\": 104.2}, \"peak_cooling\": "
              "{\"min\": 47.3, \"max\": 120.9}, \"peak_solar\": {\"min\": 15.6, \"max\": 94.6}, \"daylight_factor\": "
              "{\"min\": 0.83, \"max\": 9.36}, \"cost\": {\"min\": 400, \"max\": 815}}\n");
}

TEST(CliDataset, CsvHasOneRowPerOptionAndOrientation)
{
    const ProcessResult r = cli({"dataset"});
    ASSERT_EQ(r.exitCode, 0);
    // One header line and 37 options times 8 orientations: 1 + 296 = 297.
    EXPECT_EQ(lineCount(r.out), 297);
    EXPECT_TRUE(r.out.starts_with("option,name,glazing_type,shading,daylight_factor,cost,cost_index,orientation,"
                                  "peak_heating,peak_cooling,peak_solar,annual_heating,annual_cooling\n"
                                  "1,Historic 2750mm Height DGU,1,1,7.37,400,96,North,99.1,70.1,67.9,18.3,40.7\n"));
    // The leading line break ties the match to the start of a row, so the end of another option's
    // number, such as the 2 of 12, cannot match.
    EXPECT_NE(r.out.find("\n2,Historic 3200mm Height DGU,1,1,8.91,400,96,West,104,161.9,207.9,19.7,65.6\n"),
              std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n37,High Performance Structural Triple Glazed 3850mm Height TGU,4,1,7.19,700,169,"
                                "North West,37.2,67.2,55.5,0.4,72.2\n"));
}

TEST(CliDataset, JsonHoldsEveryRecord)
{
    const ProcessResult r = cli({"dataset", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0);
    size_t records = 0;
    // Each record opens with its option key, so counting that text counts records. Searching on
    // from at + 1 steps past the last match; from at itself the loop would never end.
    for (size_t at = r.out.find("{\"option\""); at != std::string::npos; at = r.out.find("{\"option\"", at + 1))
        ++records;
    EXPECT_EQ(records, 296u);
    // The slash in a name is written plainly, not as the escape \/ that JSON also allows.
    EXPECT_NE(r.out.find("\"name\": \"Hard Coat Low-E 2/3 Height DGU\""), std::string::npos);
}

// A wrong command line and what its message has to contain.
struct UsageError {
    const char* name;
    std::vector<std::string> args;
    // A fragment of stderr, not the whole message, so the wording around it can change without
    // breaking the row.
    const char* mention;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const UsageError& row, std::ostream* out) { *out << row.name; }

class CliUsageErrors : public testing::TestWithParam<UsageError> {};

// Status 2 marks a usage error, and stdout stays empty so that a caller reading it never takes an
// error for an answer.
TEST_P(CliUsageErrors, ExitWithStatusTwoAndOneLine)
{
    const ProcessResult r = cli(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().mention), std::string::npos) << r.err;
}

// Row names become test names, so they must be unique and free of spaces and punctuation. A line
// break inside a value has to come back as \x0a, or the message would take two lines. Number rows
// cover text that a lenient parser would let through: nan, inf, 12abc, the empty string, and
// 1E400, which is beyond the range of a double. Several rows look for the valid choices instead of
// the bad value, as "Norht" does with "South West".
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrors,
    testing::Values(UsageError{"NoCommand", {}, "no command"}, UsageError{"UnknownCommand", {"list"}, "\"list\""},
                    UsageError{"LineBreakInValue", {"options", "--orientation", "North\nWest"}, "\"North\\x0aWest\""},
                    UsageError{"UnknownOrientation", {"options", "--orientation", "Norht"}, "\"South West\""},
                    UsageError{"NanThreshold", {"options", "--cost", "nan"}, "--cost \"nan\""},
                    UsageError{"InfThreshold", {"options", "--peak-solar", "inf"}, "--peak-solar \"inf\""},
                    UsageError{"TrailingLetters", {"options", "--peak-heating", "12abc"}, "\"12abc\""},
                    UsageError{"EmptyThreshold", {"options", "--daylight", ""}, "--daylight \"\""},
                    UsageError{"OverflowingThreshold", {"options", "--cost", "1E400"}, "\"1E400\""},
                    UsageError{"UnknownGlazing", {"options", "--glazing-type", "5"}, "Triple Glazed"},
                    UsageError{"UnknownFlag", {"options", "--colour", "red"}, "--colour"},
                    UsageError{"FlagOfAnotherCommand", {"ranges", "--cost", "5"}, "--cost"},
                    UsageError{"MissingValue", {"options", "--cost"}, "--cost needs a value"},
                    UsageError{"ValueOnSwitch", {"options", "--without-shading=yes"}, "takes no value"},
                    UsageError{"WrongFormat", {"ranges", "--format", "csv"}, "text, json"},
                    UsageError{"DatasetText", {"dataset", "--format", "text"}, "csv, json"}),
    [](const testing::TestParamInfo<UsageError>& info) { return std::string(info.param.name); });

struct OutputFailure {
    const char* name;
    std::vector<std::string> args;
    // Where the child's stdout leads, chosen so that writing to it fails.
    Stdout target;
    // Part of the system's text for the error: "No space left" for ENOSPC, "Bad file descriptor"
    // for EBADF.
    const char* cause;
};

void PrintTo(const OutputFailure& row, std::ostream* out) { *out << row.name; }

class CliOutputFailures : public testing::TestWithParam<OutputFailure> {};

// An answer that cannot be written is a failure, told in one line with its
// cause, never a success with a cut answer.
TEST_P(CliOutputFailures, ExitWithStatusOneAndNameTheCause)
{
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, GetParam().args, GetParam().target);
    // Status 1 keeps a failed write apart from a usage error, which is 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("vitrana-cli: could not write the output: ")) << r.err;
    EXPECT_NE(r.err.find(GetParam().cause), std::string::npos) << r.err;
}

// Long and short answers are both here because they can fail at different moments: a long one
// while it is being written, a short one such as ranges or --help perhaps only when buffered
// output is flushed at the end.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CliOutputFailures,
    testing::Values(
        OutputFailure{"DatasetCsvOnFullDisk", {"dataset", "--format", "csv"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"DatasetJsonOnFullDisk", {"dataset", "--format", "json"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"OptionsCsvOnFullDisk", {"options", "--format", "csv"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"OptionsTextOnFullDisk", {"options"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"RangesJsonOnFullDisk", {"ranges", "--format", "json"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"HelpOnFullDisk", {"--help"}, Stdout::DiskFull, "No space left"},
        OutputFailure{"DatasetCsvClosed", {"dataset"}, Stdout::Closed, "Bad file descriptor"},
        OutputFailure{"OptionsJsonClosed", {"options", "--format", "json"}, Stdout::Closed, "Bad file descriptor"},
        OutputFailure{"RangesTextClosed", {"ranges"}, Stdout::Closed, "Bad file descriptor"}),
    [](const testing::TestParamInfo<OutputFailure>& info) { return std::string(info.param.name); });

// A plain TEST under the name of the parameterised suite: the rows above run as
// Outputs/CliOutputFailures, so the two do not clash. The bad threshold is refused with nothing to
// write on stdout, so the full disk neither turns status 2 into 1 nor adds a second message.
TEST(CliOutputFailures, UsageErrorOnFullDiskKeepsItsStatus)
{
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, {"options", "--cost", "x"}, Stdout::DiskFull);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
}

// A reader that closes the pipe early (as "| head -1" does) ends the
// program without a message: by SIGPIPE as usual, or with status 1 when
// SIGPIPE is ignored and the write fails with EPIPE.
TEST(CliOutputFailures, ClosedPipeEndsQuietly)
{
    const ProcessResult killed = runProcess(VITRANA_CLI_PATH, {"dataset"}, Stdout::ClosedPipe);
    EXPECT_EQ(killed.signal, SIGPIPE);
    EXPECT_EQ(killed.err, "");

    // A signal ignored by the shell stays ignored across exec, which is how the program comes to
    // run with SIGPIPE off. After the -c script the first argument becomes $0, here the program's
    // path, and the rest become $@, here dataset. Because exec replaces the shell, the status seen
    // is the program's own.
    const ProcessResult ignored = runProcess(
        "/bin/sh", {"-c", "trap '' PIPE; exec \"$0\" \"$@\"", VITRANA_CLI_PATH, "dataset"}, Stdout::ClosedPipe);
    EXPECT_EQ(ignored.exitCode, 1);
    EXPECT_EQ(ignored.err, "");
}

TEST(CliHelp, DocumentsEveryFlag)
{
    const ProcessResult r = cli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--orientation", "--peak-heating", "--peak-cooling", "--peak-solar", "--daylight",
                             "--cost", "--glazing-type", "--without-shading", "--format"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
    // --help after a command prints the same full text, not a help of that command alone.
    EXPECT_EQ(cli({"options", "--help"}).out, r.out);
}

}  // namespace
