// The help is drawn from the table of flags the parser reads: every flag
// has its line under its command, every flag a command's section lists is
// one that command takes, and the lines keep the help's columns.
#include "cli/Arguments.h"
#include "cli/Flags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace vitrana::cli;

namespace {

// The help's lines.
std::vector<std::string> usageLines()
{
    std::vector<std::string> lines;
    const std::string text = usageText(37);
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Each section of the help that lists flags: its name ("rank --building")
// and the flags its lines name ("--format"; "--appraisal" and "--period" of
// "--appraisal, --period ..."), in order.
std::vector<std::pair<std::string, std::vector<std::string>>> sections()
{
    std::vector<std::pair<std::string, std::vector<std::string>>> found;
    for (const std::string& line : usageLines()) {
        if (line.starts_with("Flags of ")) {
            found.push_back({line.substr(9, line.find(':') - 9), {}});
            continue;
        }
        if (found.empty() || !line.starts_with("  --"))
            continue;
        std::istringstream words(line.substr(2, line.find("  ", 2) - 2));
        for (std::string word; words >> word;) {
            if (word.starts_with("--"))
                found.back().second.push_back(word.ends_with(',') ? word.substr(0, word.size() - 1) : word);
        }
    }
    return found;
}

std::size_t columns(std::string_view line)
{
    std::size_t count = 0;
    for (char c : line)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The sections by their names in the help.
const std::vector<std::pair<std::string, HelpSection>> SectionNames = {
    {"options", HelpSection::Options},
    {"explain", HelpSection::Explain},
    {"pareto", HelpSection::Pareto},
    {"rank", HelpSection::Rank},
    {"what-if", HelpSection::WhatIf},
    {"building", HelpSection::Building},
    {"ranges", HelpSection::Ranges},
    {"dataset", HelpSection::Dataset},
    {"rank --building", HelpSection::RankBuilding},
};

TEST(UsageText, ListsEveryFlagOfTheTableUnderItsCommand)
{
    const auto found = sections();
    for (const Flag& flag : flags()) {
        const auto section = std::find_if(found.begin(), found.end(), [&](const auto& s) {
            return std::find(SectionNames.begin(), SectionNames.end(), std::pair(s.first, flag.listedUnder))
                   != SectionNames.end();
        });
        ASSERT_NE(section, found.end()) << flag.name;
        // A line may name several flags: "--appraisal, --period ...".
        std::istringstream names(flag.name);
        for (std::string name; names >> name;) {
            name = name.ends_with(',') ? name.substr(0, name.size() - 1) : name;
            EXPECT_NE(std::find(section->second.begin(), section->second.end(), name), section->second.end())
                << name << " has no line under " << section->first;
        }
    }
}

// The sections name the flags as the parser knows them: a flag a section
// lists is never an unknown flag of its command.
TEST(UsageText, EveryFlagASectionListsIsOneItsCommandTakes)
{
    const auto found = sections();
    ASSERT_EQ(found.size(), SectionNames.size());
    for (const auto& [section, names] : found) {
        ASSERT_FALSE(names.empty()) << section;
        const std::string command = section.substr(0, section.find(' '));
        for (const std::string& name : names) {
            const ParsedArguments parsed = parseArguments({command, name, "1"});
            EXPECT_EQ(parsed.error.find("unknown flag " + vitrana::cli::quoted(name)), std::string::npos)
                << command << ": " << parsed.error;
        }
    }
}

// A flag's help starts in column 26 (from 1), on the flag's line where its
// name leaves two blanks, else on the next; its further lines start there
// too, and none is wider than 80 columns.
TEST(UsageText, FlagLinesKeepTheHelpColumn)
{
    const std::vector<std::string> lines = usageLines();
    bool inFlag = false;
    for (const std::string& line : lines) {
        const bool flagLine = line.starts_with("  --");
        if (flagLine) {
            const std::size_t nameEnd = line.find("  ", 2);
            if (nameEnd != std::string::npos && nameEnd < 23) {
                EXPECT_EQ(line.find_first_not_of(' ', nameEnd), 25u) << line;
            }
            inFlag = true;
        } else if (inFlag && line.starts_with(' ')) {
            EXPECT_EQ(line.find_first_not_of(' '), 25u) << line;
        } else {
            inFlag = false;
        }
        if (flagLine || inFlag) {
            EXPECT_LE(columns(line), 80u) << line;
        }
    }
}

// The list of commands names each command the parser takes, and the
// complaint of a missing command names those that run something.
TEST(UsageText, ListsEveryCommandTheParserTakes)
{
    const std::vector<std::string> lines = usageLines();
    // "no command given; use options, explain, ... or dataset (see --help)"
    std::string named = parseArguments({}).error;
    named = named.substr(named.find("use ") + 4);
    named = ", " + named.substr(0, named.find(" (see"));
    named.replace(named.rfind(" or "), 4, ", ");
    for (const CommandRow& row : commandRows()) {
        const std::string name(row.name);
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.starts_with("  " + name + " "); }),
                  lines.end())
            << name;
        EXPECT_EQ(parseArguments({name}).error.find("unknown command"), std::string::npos) << name;
        const bool runs = row.command != Command::Help && row.command != Command::Version;
        EXPECT_EQ((named + ",").find(", " + name + ",") != std::string::npos, runs) << named;
    }
}

}  // namespace
