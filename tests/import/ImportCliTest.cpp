// vitrana-cli import: the dataset on standard output or whole in a file,
// and on any problem its lines, status 2 and no file.
#include "RunProcess.h"
#include "StudyFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using vitrana::fixtures::TemporaryFolder;

// The binary under test comes from the VITRANA_CLI_PATH macro, which the build has to define.
ProcessResult cli(const std::vector<std::string>& args) { return runProcess(VITRANA_CLI_PATH, args); }

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, not an error, so compare the result with text that is not empty.
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string Table = "in:WWR,in:Orientation,out:EUI [kWh/m2],out:sDA [%]\n"
                          "0.4,0,100,50\n0.4,45,101,51\n0.4,90,102,52\n0.4,135,103,53\n"
                          "0.4,180,104,54\n0.4,225,105,55\n0.4,270,106,56\n0.4,315,107,57\n";

TEST(ImportCli, AStudyGoesToStandardOutputOrWholeToTheOutputFile)
{
    TemporaryFolder folder;
    const fs::path study = vitrana::fixtures::writeHandWorkedStudy(folder.path());
    const ProcessResult printed = cli({"import", "energyplus", study.string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_TRUE(printed.out.starts_with("# source: EnergyPlus study " + study.string() + ": 3 options"));
    // The leading line break ties the header to the start of a line. The row is checked up to
    // peak_solar (66), which leaves the annual figures after it open.
    EXPECT_NE(printed.out.find("\noption,name,glazing_type,shading,cost,daylight_factor,orientation,peak_heating,"
                               "peak_cooling,peak_solar,annual_heating,annual_cooling\n1,Clear double,1,1,400,4.5,"
                               "North,11,22,66,"),
              std::string::npos)
        << printed.out;
    const fs::path output = folder.path() / "facades.csv";
    const ProcessResult written = cli({"import", "energyplus", study.string(), "--output", output.string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    // The printed text is the reference: the file must hold the same bytes, comment lines
    // included, while standard output stays empty.
    EXPECT_EQ(contents(output), printed.out);
}

TEST(ImportCli, ATableTakesItsOrientationColumnAndHigherCriteria)
{
    TemporaryFolder folder;
    vitrana::fixtures::writeText(folder.path() / "de.csv", Table);
    // One option has its value as a separate argument and the other after an equals sign, so both
    // spellings are covered. "EUI" is given without the prefix and unit of its column.
    const ProcessResult result = cli({"import", "table", (folder.path() / "de.csv").string(), "--orientation-column",
                                      "Orientation", "--higher=EUI"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The two criteria are quoted because their names hold a comma. EUI is higher only because the
    // option asks for it, while sDA is higher without being named. WWR is the one input left, so
    // it alone names the option.
    EXPECT_NE(result.out.find("\noption,name,orientation,\"eui (kWh/m2, higher)\",\"sda (%, higher)\"\n"
                              "1,WWR 0.4,North,100,50\n"),
              std::string::npos)
        << result.out;
}

// A problem leaves an earlier output file as it was, and makes none.
TEST(ImportCli, AProblemWritesNothing)
{
    TemporaryFolder folder;
    vitrana::fixtures::writeText(folder.path() / "de.csv", Table + "0.5,30,1,2\n");
    const fs::path kept = folder.path() / "kept.csv";
    vitrana::fixtures::writeText(kept, "earlier\n");
    // The first output exists already and the second does not, so the loop covers both overwriting
    // and creating.
    for (const fs::path& output : {kept, folder.path() / "new.csv"}) {
        const ProcessResult result =
            cli({"import", "table", (folder.path() / "de.csv").string(), "--output", output.string()});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, (folder.path() / "de.csv").string()
                                  + ":10:2: the orientation \"30\" is not within 5° of one of the eight (degrees "
                                    "clockwise from north: 0 North, 45 North East, 90 East, … 315 North West)\n");
    }
    EXPECT_EQ(contents(kept), "earlier\n");
    EXPECT_FALSE(fs::exists(folder.path() / "new.csv"));
    // Only de.csv and kept.csv may remain. The count also catches a temporary file left under
    // another name, which the two checks above would not see.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(ImportCli, AnOutputThatIsNoRegularFileIsRefused)
{
    TemporaryFolder folder;
    vitrana::fixtures::writeText(folder.path() / "de.csv", Table);
    const fs::path fifo = folder.path() / "fifo";
    // Nothing reads from this FIFO, so opening it for writing in the usual blocking way would
    // hang. The refusal has to come before such an open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const ProcessResult result =
        cli({"import", "table", (folder.path() / "de.csv").string(), "--output", fifo.string()});
    // An output that cannot be written ends with status 1, while faulty input and senseless
    // command lines end with 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "vitrana-cli: " + fifo.string()
                              + " cannot be written: it is not a regular file (a device, a pipe or a socket)\n");
}

// A command line and the message it must give, without the program's prefix and the final line
// break, which the test adds.
struct Usage {
    std::vector<std::string> args;
    std::string error;
};

TEST(ImportCli, CommandLinesThatMakeNoSenseAreRefused)
{
    // A missing kind and an unknown one share a message. The test creates none of the files named
    // here, so each command line has to be refused for its form, before a file is looked for.
    for (const Usage& u :
         {Usage{{"import"}, "import needs a kind: import energyplus STUDY.csv, or import table FILE"},
          Usage{{"import", "eso", "x"},
                "import needs a kind: import energyplus STUDY.csv, or import "
                "table FILE"},
          Usage{{"import", "table"}, "import table needs the file to read"},
          Usage{{"import", "table", "a.csv", "b.csv"}, "import table does not take \"b.csv\""},
          Usage{{"import", "energyplus", "s.csv", "--higher", "x"}, "import energyplus does not take \"--higher\""},
          Usage{{"import", "table", "a.csv", "--output"}, "--output needs a value"}}) {
        const ProcessResult result = cli(u.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "vitrana-cli: " + u.error + "\n");
    }
}

TEST(ImportCli, HelpDescribesImport)
{
    const ProcessResult result = cli({"--help"});
    // Only the usage lines are searched for, so the help around them can change freely.
    EXPECT_NE(result.out.find("vitrana-cli import energyplus STUDY.csv [--output FILE]"), std::string::npos);
    EXPECT_NE(result.out.find("vitrana-cli import table FILE [--orientation-column NAME] [--higher NAME,...]"),
              std::string::npos);
}

}  // namespace
