// Runs are read side by side: what a study gives, and what it is told,
// must not depend on which run finished first.
#include "StudyFixture.h"

#include "core/import/EnergyPlusStudy.h"
#include "core/import/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace vitrana::import {
namespace {

namespace fs = std::filesystem;
using fixtures::TemporaryFolder;

TEST(SideBySide, CallsEachIndexOnceAndThrowsTheLowestIndexsFailureAfterAllEnded)
{
    constexpr std::size_t Count = 500;
    std::vector<std::atomic<int>> calls(Count);
    std::atomic<std::size_t> ended{0};
    try {
        sideBySide(Count, [&](std::size_t i) {
            ++calls[i];
            ++ended;
            if (i == 77 || i == 301)
                throw std::runtime_error("call " + std::to_string(i));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "call 77");
    }
    EXPECT_EQ(ended.load(), Count);
    for (std::size_t i = 0; i < Count; ++i)
        EXPECT_EQ(calls[i].load(), 1) << i;
    sideBySide(0, [](std::size_t) { FAIL(); });
}

// 3 options × 8 orientations, each row its own run but where noted:
// line 4 a missing file, line 10 not SQLite and a missing daylight file,
// line 18 a FIFO, line 23 the same missing file as line 4 (told once, at
// the first row naming it), line 25 a run with no zone "ATTIC".
TEST(ParallelRuns, ProblemsAreToldInTheRowsOrderWithTheTextsOfOneRunAtATime)
{
    TemporaryFolder folder;
    const fs::path& f = folder.path();
    std::string study = "option,name,orientation,results,zones,daylight\n";
    const char* orientations[] = {"North", "North East", "East", "South East",
                                  "South", "South West", "West", "North West"};
    for (int row = 0; row < 24; ++row) {
        const int line = row + 2;
        std::string run = "r" + std::to_string(line) + ".sql";
        if (line == 4 || line == 23)
            run = "gone.sql";
        else if (line == 10)
            fixtures::writeText(f / run, "not a database\n");
        else if (line == 18)
            ASSERT_EQ(::mkfifo((f / run).c_str(), 0600), 0);
        else
            fixtures::writeRunFile((f / run).string(), fixtures::handWorkedRun(row / 8 + 1, row % 8 + 1));
        const std::string daylight = line == 10 ? "none.res" : "grid.res";
        study += std::to_string(row / 8 + 1) + ",Option," + orientations[row % 8] + "," + run + ","
                 + (line == 25 ? "ATTIC" : "") + "," + daylight + "\n";
    }
    fixtures::writeText(f / "grid.res", "2\n");
    fixtures::writeText(f / "study.csv", study);
    const std::string at = (f / "study.csv").string();
    const std::vector<std::string> expected = {
        at + ":4:4: results \"gone.sql\": the file does not exist (an EnergyPlus SQLite output, eplusout.sql)",
        at
            + ":10:4: results \"r10.sql\": the file is not an SQLite database (an EnergyPlus SQLite output, "
              "eplusout.sql)",
        at
            + ":10:6: daylight \"none.res\": the file cannot be read: No such file or directory (a file of one "
              "number per line)",
        at
            + ":18:4: results \"r18.sql\": the path is a FIFO, not a regular file (an EnergyPlus SQLite output, "
              "eplusout.sql)",
        at + ":25:4: results \"r25.sql\": the run has no zone \"ATTIC\" (one of its zones: OFFICE, OFFICE CORE)",
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ImportResult result = importEnergyPlusStudy(f / "study.csv");
        EXPECT_FALSE(result.dataset);
        EXPECT_EQ(result.errors, expected);
    }
}

}  // namespace
}  // namespace vitrana::import
