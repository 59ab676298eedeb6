// The command line's tables of commands and flags, which the parser and the
// help both read: what each flag takes, where the help lists it and what it
// says. A new flag is one row here (or among the appraisal's), with its
// apply function beside its command's others.
#include "cli/Flags.h"

#include "cli/AppraisalArguments.h"
#include "cli/BuildingArguments.h"
#include "cli/BuildingRankArguments.h"
#include "cli/DecisionArguments.h"
#include "cli/RankArguments.h"
#include "core/dataset/Options.h"

#include <algorithm>
#include <array>

namespace vitrana::cli {
namespace {

// Makes the apply function of the threshold criterion at this position. The position is captured
// by value, so the function stays good after this call returns.
ApplyFlag threshold(std::size_t position)
{
    // A complaint is the second half of a sentence, as in "is not a decimal number": whoever
    // reports it puts the subject in front, as the project's merging does for a bad orientation.
    return [position](Invocation& inv, std::string_view value) -> std::optional<std::string> {
        const std::optional<double> number = parseStrictNumber(value);
        if (!number)
            return "is not a decimal number or is too large";
        // A flag given twice overwrites its earlier number, so the last one wins. A position left
        // unset here may still be filled from the project.
        inv.criteria.thresholds[position] = number;
        return std::nullopt;
    };
}

// The glazing type is checked against the dataset's types once it is known;
// the built-in types' code is set here already.
std::optional<std::string> applyGlazingType(Invocation& inv, std::string_view value)
{
    // The typed text is kept beside the code because a dataset may list other types than the
    // built-in ones. Its presence also tells the project's merging that the flag was given, so
    // that the project's own type does not replace it.
    inv.glazingTypeText = std::string(value);
    const std::vector<std::string> builtIn(GlazingTypeEntries.begin(), GlazingTypeEntries.end());
    inv.criteria.glazingType = glazingTypeCode(builtIn, value);
    return std::nullopt;
}

// The value goes unnamed because the flag has none: its row's empty value makes takesValue()
// false.
std::optional<std::string> applyWithoutShading(Invocation& inv, std::string_view)
{
    inv.criteria.withoutShading = true;
    return std::nullopt;
}

// Stores the path and reads nothing. The overload in ProjectArguments.cpp merges the project's
// settings, and it has to know what the other flags gave, so merging here would make the result
// depend on the order of the flags.
std::optional<std::string> applyProject(Invocation& inv, std::string_view path)
{
    inv.projectPath = std::string(path);
    return std::nullopt;
}

// --at-most KEY=V and --at-least KEY=V: the key is checked once the
// dataset's criteria are known, the number here.
ApplyFlag bound(std::string flag, Limit limit)
{
    // The flag is captured as a string of its own, not a view, because the function lives on in
    // the static table long after bound() has returned.
    return [flag, limit](Invocation& inv, std::string_view value) -> std::optional<std::string> {
        // The first "=" splits the argument: "cost=500" gives the key "cost" and the number text
        // "500", while "cost=5=6" leaves "5=6" to be read as the number. An empty key, as in
        // "=500", passes here and is left to the later check of keys.
        const std::size_t eq = value.find('=');
        if (eq == std::string_view::npos)
            return "is not KEY=VALUE (as in cost=500)";
        const std::string_view number = value.substr(eq + 1);
        const std::optional<double> threshold = parseStrictNumber(number);
        if (!threshold)
            return "has " + quoted(number) + ", which is not a decimal number or is too large";
        // Each use appends, so one key may be bounded from both sides or several times, unlike the
        // threshold flags, where the last value wins. The flag and the whole argument are kept as
        // typed beside the parsed key, limit and number.
        inv.boundArguments.push_back({flag, std::string(value), std::string(value.substr(0, eq)), limit, *threshold});
        return std::nullopt;
    };
}

// Serves every --format row. The command comes from the invocation, not from the row, so
// inv.command must be set before this runs.
std::optional<std::string> applyFormat(Invocation& inv, std::string_view value)
{
    struct Choice {
        std::string_view name;
        Format format;
        // The commands that have this output, as On... bits.
        unsigned commands;
    };
    // A new output format needs a row here as well as its mention in the help of each command that
    // takes it; the two are not tied together.
    static constexpr Choice choices[] = {
        {"text", Format::Text, OnCriteria | OnRanges},
        {"csv", Format::Csv, OnCriteria | OnDataset},
        {"json", Format::Json, OnCriteria | OnRanges | OnDataset},
    };
    // Gathers the names this command takes, for the complaint. With "ranges --format csv", text is
    // noted, csv is skipped because its bits (253) lack OnRanges (2), and json is noted, so the
    // complaint ends in "text, json".
    std::string allowed;
    for (const Choice& choice : choices) {
        // Comes before the comparison of names, so that a format of some other command is refused
        // like an unknown one.
        if (!(choice.commands & commandBit(inv.command)))
            continue;
        if (value == choice.name) {
            inv.format = choice.format;
            return std::nullopt;
        }
        allowed += (allowed.empty() ? "" : ", ") + std::string(choice.name);
    }
    return "is not a format of this command; use one of " + allowed;
}

// A --format row: each command's outputs are its own.
Flag format(Command command, HelpSection section, std::string help)
{
    // Only the help and the section differ between these rows. They share one name, and findFlag
    // tells them apart by the single command bit each carries.
    return {"--format", "FORMAT", commandBit(command), section, std::move(help), applyFormat};
}

// The value and help of each threshold flag, by its criterion's key.
struct ThresholdFlag {
    // Must equal the key of a threshold criterion, or addThresholdFlags never finds the row.
    std::string_view key;
    // Wording for the help only: MAX or MIN here does not decide which way the threshold is
    // compared.
    std::string_view value;
    std::string_view help;
};
// Found by key, so the order of these rows need not follow that of ThresholdCriteria.
constexpr std::array<ThresholdFlag, 5> ThresholdFlags = {{
    {"peak-heating", "MAX", "peak heating load at most MAX W/m² floor area"},
    {"peak-cooling", "MAX", "peak cooling load at most MAX W/m² floor area"},
    {"peak-solar", "MAX", "peak solar gain at most MAX W/m² floor area"},
    {"daylight", "MIN", "average daylight factor at least MIN"},
    {"cost", "MAX", "façade cost at most MAX £/m² façade area"},
}};

// A flag for each threshold criterion, named by its key.
void addThresholdFlags(std::vector<Flag>& table)
{
    // The index matters beyond this loop: threshold(i) writes to criteria.thresholds[i], so that
    // array and ThresholdCriteria must keep the same order.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const std::string_view key = ThresholdCriteria[i].criterion().key;
        const auto row = std::find_if(ThresholdFlags.begin(), ThresholdFlags.end(),
                                      [key](const ThresholdFlag& flag) { return flag.key == key; });
        const bool known = row != ThresholdFlags.end();
        // The key "cost" becomes the flag "--cost". Key, value and help are copied into strings,
        // so the row does not depend on the views.
        table.push_back({"--" + std::string(key), std::string(known ? row->value : "MAX"), OnCriteria,
                         HelpSection::Options, std::string(known ? row->help : ""), threshold(i)});
    }
}

// Builds the rows in the order the help lists them. A name may come back for another command, but
// two rows of one name must not share a command bit: findFlag would return the first and never
// reach the second.
std::vector<Flag> flagTable()
{
    std::vector<Flag> table = {
        {"--orientation", "NAME", OnFiltering, HelpSection::Options,
         "façade orientation (default \"North\"): North,\n"
         "\"North East\", East, \"South East\", South,\n"
         "\"South West\", West, \"North West\"; in any case,\n"
         "with - for the blank (south-west), or N, NE, E,\n"
         "SE, S, SW, W, NW",
         applyOrientation},
    };
    // Called between two batches of rows because position in the vector is position in the help:
    // the threshold flags come after --orientation and before --glazing-type.
    addThresholdFlags(table);
    // The filter's own flags come first, then each command's. Flags marked OnCriteria are listed
    // once, under Options, though building and the other filtering commands take them too.
    table.insert(
        table.end(),
        {
            {"--glazing-type", "TYPE", OnCriteria, HelpSection::Options,
             "1 or \"Double Glazed\", 2 or \"Vented Façade (500mm)\",\n"
             "3 or \"Vented Façade (250mm)\", 4 or \"Triple Glazed\"",
             applyGlazingType},
            {"--without-shading", "", OnCriteria, HelpSection::Options, "only façades without shading devices",
             applyWithoutShading},
            {"--project", "FILE", OnCriteria, HelpSection::Options,
             "the orientation, ticked criteria and dataset of a\n"
             "Vitrana project; flags given as well win",
             applyProject},
            {"--at-most", "KEY=MAX", OnCriteria, HelpSection::Options,
             "the criterion KEY (see below; any of them, the\n"
             "cost index too) at most MAX; may be repeated",
             bound("--at-most", Limit::AtMost)},
            {"--at-least", "KEY=MIN", OnCriteria, HelpSection::Options,
             "the criterion KEY at least MIN; may be repeated", bound("--at-least", Limit::AtLeast)},
            format(Command::Options, HelpSection::Options, "text (one \"Option N\" a line, the default), csv, json"),
            {"--sort", "KEY", OnOptions, HelpSection::Options, "best first by KEY (see below), ties by option number",
             applySort},

            {"--within", "PERCENT", OnExplain, HelpSection::Explain,
             "near misses fail one threshold by at most PERCENT\n"
             "per cent of it (default 10)",
             applyWithin},
            format(Command::Explain, HelpSection::Explain,
                   "text (the default: one line per option, then the\n"
                   "near misses and each criterion's impact), csv (one\n"
                   "row per failure, one per passing option) or json"),

            {"--objectives", "KEY,KEY[,...]", OnPareto, HelpSection::Pareto,
             "two or more criteria (default cost,annual-total)", applyObjectives},
            format(Command::Pareto, HelpSection::Pareto,
                   "text (the front, one \"Option N\" a line, the\n"
                   "default), csv or json"),

            {"--weights", "KEY=W[,KEY=W...]", OnRank, HelpSection::Rank,
             "a weight of 0 or more for each criterion to\n"
             "rank by (keys below, not cost-index or a dataset\n"
             "file's own), one above 0; only their ratios matter",
             applyWeights},
            format(Command::Rank, HelpSection::Rank,
                   "text (the default: rank, option, score and name,\n"
                   "then how far each weight may move, the others\n"
                   "held, before first place changes, and which option\n"
                   "comes first past each end), csv (option, name,\n"
                   "rank, score and each criterion's part of the\n"
                   "score) or json"),
            {"--option", "N", OnWhatIf, HelpSection::WhatIf, "the option asked about (needed)", applyOption},
            {"--weights", "...", OnWhatIf, HelpSection::WhatIf,
             "as for rank; without it what-if says only what\n"
             "the option needs to pass",
             applyWeights},
            format(Command::WhatIf, HelpSection::WhatIf,
                   "text (the default), csv (one row per threshold\n"
                   "the option fails: criterion, threshold, the\n"
                   "option's figure it would move to, and the other\n"
                   "failing options that change lets in) or json"),

            {"--elevation", "NAME:ORIENTATION:FACADE_M2:FLOOR_M2", OnBuilding, HelpSection::Building,
             "\none elevation: its name, orientation (as above),\n"
             "glazed façade area and the floor area it serves\n"
             "in m²; once per elevation, 1 to 16 of them",
             applyElevation},
            {"--by", "KEY", OnBuilding, HelpSection::Building,
             "order the systems by cost (the default),\n"
             "annual-heating, annual-cooling, annual-total,\n"
             "daylight, whole-life-carbon or life-cycle-cost (the\n"
             "last two ask for the appraisal), and choose each\n"
             "elevation's best by it",
             applyBuildingBy},
            {"--energy", "HEAT_PRICE:HEAT_EFF:COOL_PRICE:COOL_COP", OnBuilding, HelpSection::Building,
             "\nprices in £/kWh, the heating efficiency and the\n"
             "cooling coefficient of performance: adds each\n"
             "system's running cost (£/yr) and its payback in\n"
             "years against the benchmark option",
             applyEnergy},
            format(Command::Building, HelpSection::Building,
                   "text (the default), csv (one row per system, then\n"
                   "the per-elevation choice and its difference) or json"),
        });
    // The appraisal's rows come from their own table and are listed under Building, though rank
    // takes them as well. A bit stands for a whole command, so OnRank lets them through with or
    // without --building; the table cannot tell the two apart.
    for (const AppraisalFlag& flag : appraisalFlags())
        table.push_back({std::string(flag.name), std::string(flag.value), OnBuilding | OnRank, HelpSection::Building,
                         std::string(flag.help), flag.apply});
    // Rows with 0 for their commands are there for the help alone. No command's bit matches 0, so
    // findFlag never returns them and their null apply function is never reached that way. Giving
    // such a row a command means giving it an apply function too.
    table.insert(
        table.end(),
        {
            {"--orientation", "NAME", OnRanges, HelpSection::Ranges, "as above (default \"North\")", applyOrientation},
            format(Command::Ranges, HelpSection::Ranges,
                   "text (the default: criterion, tab, min, tab, max)\n"
                   "or json"),
            format(Command::Dataset, HelpSection::Dataset, "csv (the default, {rows} rows) or json"),
            {"--building", "", OnRank, HelpSection::RankBuilding,
             "needed; with --project FILE (its building, each\n"
             "elevation's brief and its decision) or the\n"
             "building command's --elevation flags",
             applyRankBuilding},
            {"--weights", "KEY=W[,...]", 0, HelpSection::RankBuilding,
             "as for rank, on criteria that add up over a\n"
             "building (not the peaks), a dataset file's own too",
             nullptr},
            {"--candidates", "KIND", OnRank, HelpSection::RankBuilding,
             "single (one option on every elevation where it\n"
             "passes that elevation's criteria), mixed (the best\n"
             "passing option of each elevation by the weights,\n"
             "and the project's decision when it is mixed) or\n"
             "both (the default)",
             applyCandidates},
            {"--can-win", "OPTIONS", OnRank, HelpSection::RankBuilding,
             "whether some weights of the criteria weighed put\n"
             "the system of these options (one per elevation,\n"
             "in their order, as \"options\" lists them; one\n"
             "number for a single system) first, and the\n"
             "nearest such weights: given back to --weights as\n"
             "printed, they rank it first",
             applyCanWin},
            {"--elevation", "...", OnRank, HelpSection::RankBuilding, "as for building", applyElevation},
            {"--energy", "...", OnRank, HelpSection::RankBuilding, "as for building: adds each system's running cost",
             applyEnergy},
            {"--appraisal, --period", "...", 0, HelpSection::RankBuilding,
             "\nas for building: adds each system's whole-life\n"
             "carbon and life-cycle cost to its totals, which\n"
             "--weights may then name (whole_life_carbon,\n"
             "life_cycle_cost); a weight on either appraises\n"
             "the systems by the project's inputs or the\n"
             "defaults where no flag gives one",
             nullptr},
            {"--format", "FORMAT", 0, HelpSection::RankBuilding, "text (the default) or json", nullptr},
        });
    return table;
}

}  // namespace

// Turns a command into the bit that the rows' masks are tested against. The switch has no default,
// so that a compiler which checks switches can point out a command added without its bit.
unsigned commandBit(Command command)
{
    switch (command) {
    case Command::Options: return OnOptions;
    case Command::Ranges: return OnRanges;
    case Command::Dataset: return OnDataset;
    case Command::Explain: return OnExplain;
    case Command::Pareto: return OnPareto;
    case Command::Rank: return OnRank;
    case Command::WhatIf: return OnWhatIf;
    case Command::Building: return OnBuilding;
    // These take no flags: their 0 matches no mask, so findFlag returns null for each name asked
    // with them.
    case Command::Help:
    case Command::Version: break;
    }
    return 0;
}

const std::vector<CommandRow>& commandRows()
{
    // Built on the first call and kept for the rest of the program. The names and help texts are
    // views of string literals, which last as long.
    static const std::vector<CommandRow> rows = {
        {"options", Command::Options, "list the options that pass every given criterion"},
        {"explain", Command::Explain,
         "say why each option passes or fails, which nearly pass and what\n"
         "each criterion excludes"},
        {"pareto", Command::Pareto, "list the options no other option beats on every objective"},
        {"rank", Command::Rank,
         "rank the options that pass by weights given to the criteria,\n"
         "and say how far each weight may move before first place changes"},
        {"what-if", Command::WhatIf,
         "say what one option would need to pass and, with weights,\n"
         "whether and with which weights it could come first"},
        {"building", Command::Building,
         "add up a building's elevations: the systems that pass at every\n"
         "elevation with their totals, and the best per elevation"},
        {"ranges", Command::Ranges, "show the lowest and highest value of each criterion"},
        {"dataset", Command::Dataset, "export the whole dataset"},
        {"help", Command::Help, "show this text (also --help or -h)"},
        {"--version", Command::Version, "print the program's version and nothing else"},
    };
    return rows;
}

// The table is built on the first call and does not change afterwards, so references to it and the
// row pointers from findFlag stay valid until the program ends.
const std::vector<Flag>& flags()
{
    static const std::vector<Flag> table = flagTable();
    return table;
}

// The name must match in full, dashes included and without any "=value". Asking for "--weights"
// with what-if (64) passes over rank's row, since 32 & 64 is 0, and returns what-if's own.
const Flag* findFlag(std::string_view name, Command command)
{
    for (const Flag& flag : flags()) {
        // Both tests are needed: the name alone would return the first row of that name, with the
        // help of another command.
        if (flag.name == name && (flag.commands & commandBit(command)))
            return &flag;
    }
    return nullptr;
}

}  // namespace vitrana::cli
