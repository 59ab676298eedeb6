// vitrana-cli's help text, with the dataset's counts filled in.
#include "cli/AppraisalArguments.h"
#include "cli/Arguments.h"
#include "core/dataset/Options.h"

#include <string>
#include <string_view>

namespace vitrana::cli {
namespace {

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string usageText(int optionCount)
{
    std::string text = R"USAGE(Usage: vitrana-cli [--dataset FILE] COMMAND [FLAGS]
       vitrana-cli --version

Chooses among {options} glazed façade options with the figures built into Vitrana,
or with those of a dataset file (--dataset FILE, or VITRANA_DATASET=FILE in the
environment; the flag wins): CSV or JSON as the dataset command writes them.

Commands:
  options   list the options that pass every given criterion
  explain   say why each option passes or fails, which nearly pass and what
            each criterion excludes
  pareto    list the options no other option beats on every objective
  rank      rank the options that pass by weights given to the criteria,
            and say how far each weight may move before first place changes
  what-if   say what one option would need to pass and, with weights,
            whether and with which weights it could come first
  building  add up a building's elevations: the systems that pass at every
            elevation with their totals, and the best per elevation
  ranges    show the lowest and highest value of each criterion
  dataset   export the whole dataset
  help      show this text (also --help or -h)
  --version print the program's version and nothing else

Flags of options:
  --orientation NAME     façade orientation (default "North"): North,
                         "North East", East, "South East", South,
                         "South West", West, "North West"; in any case,
                         with - for the blank (south-west), or N, NE, E,
                         SE, S, SW, W, NW
  --peak-heating MAX     peak heating load at most MAX W/m² floor area
  --peak-cooling MAX     peak cooling load at most MAX W/m² floor area
  --peak-solar MAX       peak solar gain at most MAX W/m² floor area
  --daylight MIN         average daylight factor at least MIN
  --cost MAX             façade cost at most MAX £/m² façade area
  --glazing-type TYPE    1 or "Double Glazed", 2 or "Vented Façade (500mm)",
                         3 or "Vented Façade (250mm)", 4 or "Triple Glazed"
  --without-shading      only façades without shading devices
  --project FILE         the orientation, ticked criteria and dataset of a
                         Vitrana project; flags given as well win
  --at-most KEY=MAX      the criterion KEY (see below; any of them, the
                         cost index too) at most MAX; may be repeated
  --at-least KEY=MIN     the criterion KEY at least MIN; may be repeated
  --format FORMAT        text (one "Option N" a line, the default), csv, json
  --sort KEY             best first by KEY (see below), ties by option number

Flags of explain: those of options (but --sort), and
  --within PERCENT       near misses fail one threshold by at most PERCENT
                         per cent of it (default 10)
  --format FORMAT        text (the default: one line per option, then the
                         near misses and each criterion's impact), csv (one
                         row per failure, one per passing option) or json

Flags of pareto: those of options (but --sort) choose the set, all {options}
options by default, and
  --objectives KEY,KEY[,...]  two or more criteria (default cost,annual-total)
  --format FORMAT        text (the front, one "Option N" a line, the
                         default), csv or json

Flags of rank: those of options (but --sort) choose the set ranked, all
{options} options by default, and
  --weights KEY=W[,KEY=W...]  a weight of 0 or more for each criterion to
                         rank by (keys below, not cost-index or a dataset
                         file's own), one above 0; only their ratios matter
  --format FORMAT        text (the default: rank, option, score and name,
                         then how far each weight may move, the others
                         held, before first place changes, and which option
                         comes first past each end), csv (option, name,
                         rank, score and each criterion's part of the
                         score) or json
An option's score is the weighted mean of its figures, each scaled from 0
(worst) to 1 (best) between the lowest and highest of all the options of
the dataset at the orientation, so the set chosen never changes the order
of two options; ties go to the lower option number.

Flags of what-if: those of rank, and
  --option N             the option asked about (needed)
  --weights ...          as for rank; without it what-if says only what
                         the option needs to pass
  --format FORMAT        text (the default), csv (one row per threshold
                         the option fails: criterion, threshold, the
                         option's figure it would move to, and the other
                         failing options that change lets in) or json
With weights, what-if says whether some weights of the criteria given make
the option first among those that pass and itself, and the nearest such
weights (least total change, the same total), in the fewest digits that
still rank it first; or which options beat it under any weights.
Flags of building: those of options but --orientation and --sort, and
  --elevation NAME:ORIENTATION:FACADE_M2:FLOOR_M2
                         one elevation: its name, orientation (as above),
                         glazed façade area and the floor area it serves
                         in m²; once per elevation, 1 to 16 of them
  --by KEY               order the systems by cost (the default),
                         annual-heating, annual-cooling, annual-total,
                         daylight, whole-life-carbon or life-cycle-cost (the
                         last two ask for the appraisal), and choose each
                         elevation's best by it
  --energy HEAT_PRICE:HEAT_EFF:COOL_PRICE:COOL_COP
                         prices in £/kWh, the heating efficiency and the
                         cooling coefficient of performance: adds each
                         system's running cost (£/yr) and its payback in
                         years against the benchmark option
  --format FORMAT        text (the default), csv (one row per system, then
                         the per-elevation choice and its difference) or json
{appraisal}Totals: façade cost (£, cost times façade area), annual heating, cooling and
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

Flags of ranges:
  --orientation NAME     as above (default "North")
  --format FORMAT        text (the default: criterion, tab, min, tab, max) or json

Flags of dataset:
  --format FORMAT        csv (the default, {rows} rows) or json

A value equal to its threshold passes. Thresholds are decimal numbers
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
    replaceAll(text, "{appraisal}", std::string(appraisalUsage()));
    replaceAll(text, "{options}", std::to_string(optionCount));
    replaceAll(text, "{rows}", std::to_string(optionCount * OrientationCount));
    return text;
}

}  // namespace vitrana::cli
