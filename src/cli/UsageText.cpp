// vitrana-cli's help text: its flags' lines from the table of flags
// (cli/Flags.h), each command's in its section, with the dataset's counts
// filled in.
#include "cli/Arguments.h"
#include "cli/Flags.h"
#include "core/dataset/Options.h"

#include <string>
#include <string_view>

namespace vitrana::cli {
namespace {

// Line breaks and blanks in the raw string are printed as they stand, and the empty line at its
// end sets off the list of commands. {options} is a placeholder that usageText fills in at the
// end.
constexpr std::string_view Introduction = R"USAGE(Usage: vitrana-cli [--dataset FILE] COMMAND [FLAGS]
       vitrana-cli --version

Chooses among {options} glazed façade options with the figures built into Vitrana,
or with those of a dataset file (--dataset FILE, or VITRANA_DATASET=FILE in the
environment; the flag wins): CSV or JSON as the dataset command writes them.

)USAGE";

// A command's section: the line that opens it, its flags from the table,
// then what it says after them.
struct Section {
    // A flag is printed in this section when its listedUnder equals this value.
    HelpSection section;
    std::string_view opening;
    std::string_view closing;
};

// The order here is the order in the help. A flag whose section has no row here or in
// LaterSections would not be printed at all. The plain literals need their \n written out, while
// the raw ones carry their own line breaks; each non-empty closing ends in a line break, to which
// usageText adds a blank line.
constexpr Section Sections[] = {
    {HelpSection::Options, "Flags of options:\n", ""},
    {HelpSection::Explain, "Flags of explain: those of options (but --sort), and\n", ""},
    {HelpSection::Pareto,
     "Flags of pareto: those of options (but --sort) choose the set, all {options}\n"
     "options by default, and\n",
     ""},
    {HelpSection::Rank,
     "Flags of rank: those of options (but --sort) choose the set ranked, all\n"
     "{options} options by default, and\n",
     R"USAGE(An option's score is the weighted mean of its figures, each scaled from 0
(worst) to 1 (best) between the lowest and highest of all the options of
the dataset at the orientation, so the set chosen never changes the order
of two options; ties go to the lower option number.
)USAGE"},
    {HelpSection::WhatIf, "Flags of what-if: those of rank, and\n",
     R"USAGE(With weights, what-if says whether some weights of the criteria given make
the option first among those that pass and itself, and the nearest such
weights (least total change, the same total), in the fewest digits that
still rank it first; or which options beat it under any weights.
)USAGE"},
    {HelpSection::Building, "Flags of building: those of options but --orientation and --sort, and\n",
     R"USAGE(Totals: façade cost (£, cost times façade area), annual heating, cooling and
total (kWh/yr, demand times floor area, and per m² of all the floor), the
daylight factor weighted by floor area. Peak loads are given per elevation
and never added up: a whole-building peak needs a simulation.

Criteria keys of --sort, --objectives, --at-most and --at-least:
peak-heating, peak-cooling, peak-solar (W/m² floor area), annual-heating,
annual-cooling, annual-total (heating plus cooling, kWh/m² floor area),
daylight (higher is better), cost (£/m² façade area), and the criteria of a
dataset file's own; --at-most and --at-least take cost-index too. All but
daylight are better when lower; a bound may keep any criterion on either
side. Keys may be written with - or _ alike.
)USAGE"},
    {HelpSection::Ranges, "Flags of ranges:\n", ""},
    {HelpSection::Dataset, "Flags of dataset:\n", ""},
};

// Printed between Sections and LaterSections. It ends in a single line break, so the blank line
// before a later section comes from usageText.
constexpr std::string_view Closing = R"USAGE(A value equal to its threshold passes. Thresholds are decimal numbers
written with "." and at most one sign (5, -5, +5, .5, 5., 2.5e3); a number
too small for the computer to tell from zero reads as the nearest value it
can hold, one too large is refused. Flags also take the form --flag=VALUE.

Exported records hold option, entry (not in dataset), name, glazing_type (code 1 to 4, as
above), shading (1 without, 2 with a shading device), daylight_factor (%),
cost (£/m² façade area), cost_index (base 100 = option 5), and at the
orientation peak_heating, peak_cooling, peak_solar (W/m² floor area),
annual_heating and annual_cooling (kWh/m² floor area), then the criteria of
a dataset file's own, which explain and pareto add to their CSV and JSON too.
Figures read back exactly; a sum is first rounded to 15 significant digits.

Exit status: 0 on success (also when no option passes), 1 when the output
could not be written (disk full, closed output; a reader that closes a pipe
early ends it without a message), 2 on a usage error.
)USAGE";

// The sections after the closing lines, of what the commands above say
// nothing of.
constexpr Section LaterSections[] = {
    {HelpSection::RankBuilding,
     "Flags of rank --building: rank a building's systems instead of the options\n"
     "at one orientation, by weights over the building's totals:\n",
     "Totals are scaled between the worst and best single system of the whole\n"
     "dataset at the building's elevations, so a mixed system may score above 1;\n"
     "ties go to a single system before a mixed one, then to the lower option\n"
     "numbers in elevation order.\n"},
};

// The column a command's help starts in, in the list of commands.
constexpr std::size_t CommandHelpColumn = 12;

// The column a flag's help starts in.
constexpr std::size_t HelpColumn = 25;

// Lines of help from the column, the first after `head` and at least `gap`
// blanks.
void appendHelp(std::string& text, std::string head, std::string_view help, std::size_t column, std::size_t gap)
{
    // Pads `head` to the column, or by `gap` blanks when it reaches too far. With column 25 and
    // gap 2, "  --dataset FILE" has 16 characters and is padded to 25; a head of 24 would become
    // 26, so its help starts one place late and only the following lines return to the column. An
    // empty head gives 25 blanks.
    head.resize(std::max(head.size() + gap, column), ' ');
    text += head;
    // Each line break inside the help is followed by `column` blanks, which indent the next line.
    // Help should therefore not end in a line break: that would leave a line of nothing but
    // blanks.
    for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1))
        text.append(help.substr(0, end)).append("\n").append(column, ' ');
    text.append(help).append("\n");
}

// A flag's lines: its name and value, then its help from the help column,
// on the same line where the name leaves room.
void appendFlag(std::string& text, const Flag& flag)
{
    std::string head = "  " + flag.name + (flag.takesValue() ? " " + flag.value : std::string());
    std::string_view help = flag.help;
    // A line break at the start of the help is the table's sign that it begins below the name. The
    // name is then written on its own line and `head` emptied, so that appendHelp pads the first
    // help line from the left margin; the break itself is dropped, or an extra line would appear.
    if (help.starts_with('\n')) {
        text.append(head).append("\n");
        head.clear();
        help.remove_prefix(1);
    }
    appendHelp(text, std::move(head), help, HelpColumn, 2);
}

void appendCommands(std::string& text)
{
    text.append("Commands:\n");
    // Two blanks, the name and a gap of one fill the 12 columns exactly for a name of nine
    // letters; a longer one pushes its first help line to the right.
    for (const CommandRow& row : commandRows())
        appendHelp(text, "  " + std::string(row.name), row.help, CommandHelpColumn, 1);
    text.append("\n");
}

std::string& appendSection(std::string& text, const Section& section)
{
    text.append(section.opening);
    // Flags come out in the order of the table, so moving one there moves it in the help. A
    // section with no flags still prints its opening and closing.
    for (const Flag& flag : flags()) {
        if (flag.listedUnder == section.section)
            appendFlag(text, flag);
    }
    return text.append(section.closing);
}

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    // The search goes on from the start of the text just put in, not from after it, so `value`
    // must not contain the placeholder or the loop would never end. The callers pass only digits.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string usageText(int optionCount)
{
    std::string text(Introduction);
    appendCommands(text);
    // These sections are each followed by a blank line, while the later ones get theirs in front,
    // so the help does not end in a blank line.
    for (const Section& section : Sections)
        appendSection(text, section).append("\n");
    text.append(Closing);
    for (const Section& section : LaterSections)
        appendSection(text.append("\n"), section);
    // Filling in comes last, once everything is joined, so that placeholders in the help of
    // commands and flags are replaced too. {rows} stands in none of the texts above and can only
    // come from those tables; it counts one row for each option at each orientation.
    replaceAll(text, "{options}", std::to_string(optionCount));
    replaceAll(text, "{rows}", std::to_string(optionCount * OrientationCount));
    return text;
}

}  // namespace vitrana::cli
