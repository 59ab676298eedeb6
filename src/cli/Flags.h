#pragma once

#include "cli/Arguments.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::cli {

// The commands a flag is taken by, one bit each.
inline constexpr unsigned OnOptions = 1;
inline constexpr unsigned OnRanges = 2;
inline constexpr unsigned OnDataset = 4;
inline constexpr unsigned OnExplain = 8;
inline constexpr unsigned OnPareto = 16;
inline constexpr unsigned OnRank = 32;
inline constexpr unsigned OnWhatIf = 64;
inline constexpr unsigned OnBuilding = 128;
// The commands of one orientation that take the filter's criteria.
inline constexpr unsigned OnFiltering = OnOptions | OnExplain | OnPareto | OnRank | OnWhatIf;
// The commands that take the filter's criteria, at one orientation or at
// each elevation's.
inline constexpr unsigned OnCriteria = OnFiltering | OnBuilding;

// The bit of a command that takes flags; 0 for help and --version.
unsigned commandBit(Command command);

// The sections of the help that list flags: one per command that takes
// any, and rank --building's.
enum class HelpSection { Options, Explain, Pareto, Rank, WhatIf, Building, Ranges, Dataset, RankBuilding };

// What a flag does with its value: the complaint, or nothing when taken.
using ApplyFlag = std::function<std::optional<std::string>(Invocation&, std::string_view)>;

// One row of the command line's table of flags, which both the parser and
// the help read. A flag may have a row per command where its help differs
// (--format); each row is listed, with its help, in one section of the
// help, and the sections that share it say so. A row that no command takes
// only says more of a flag another row takes, where the help says it
// twice (rank --building's --weights).
struct Flag {
    std::string name;
    // The value's name in the help, "MAX"; empty for a flag without a value.
    std::string value;
    // The commands that take it (On... bits).
    unsigned commands = 0;
    // The section of the help that lists it.
    HelpSection listedUnder = HelpSection::Options;
    // The help as the help shows it, its lines broken with "\n", each
    // after the flag's column; starting with "\n", it starts on the line
    // after the flag's name, which is too long to share one.
    std::string help;
    ApplyFlag apply;

    bool takesValue() const { return !value.empty(); }
};

// One command: its name on the command line and its help in the help's
// list of commands, its lines broken with "\n".
struct CommandRow {
    std::string_view name;
    Command command;
    std::string_view help;
};

// Every command, in the order the help lists them: those that run, then
// help and --version.
const std::vector<CommandRow>& commandRows();

// Every flag, in the order the help lists them.
const std::vector<Flag>& flags();

// The row of a flag that the command takes; none when it takes no such flag.
const Flag* findFlag(std::string_view name, Command command);

}  // namespace vitrana::cli
