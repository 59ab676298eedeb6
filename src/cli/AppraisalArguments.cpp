/*
 * Turns the appraisal flags of the building command into inputs on the invocation. Each entry of
 * appraisalFlags pairs a flag with a function that parses the value, checks it, and only then
 * stores it and marks it as given, so a refused value leaves the earlier input in place. The marks
 * matter afterwards: applyProjectAppraisal fills in only inputs without one, so it has to run
 * after the flags have been applied.
 */
#include "cli/AppraisalArguments.h"

#include "core/dataset/RegularFile.h"

#include <array>
#include <cmath>

namespace vitrana::cli {
namespace {

// A factor path file is a few lines a year: anything larger is no path.
constexpr std::size_t MaxPathFileBytes = 1 << 20;

struct MeasureKey {
    LifeMeasure measure;
    std::string_view key;
};
// The order counts: lifeMeasureKey reads the first entry for whole-life carbon and the second for
// life-cycle cost.
constexpr std::array<MeasureKey, 2> MeasureKeys = {
    {{LifeMeasure::WholeLifeCarbon, "whole-life-carbon"}, {LifeMeasure::LifeCycleCost, "life-cycle-cost"}}};

void give(Invocation& inv, AppraisalInput input)
{
    inv.appraisal.asked = true;
    // The marks are combined as bits, so giving a flag twice does no harm, but each AppraisalInput
    // needs a bit of its own.
    inv.appraisal.given |= static_cast<unsigned>(input);
}

// A number, or the complaint of a value that is none.
std::optional<std::string> numberFor(std::string_view value, double& number)
{
    // On a complaint the number is left as it was, so callers look at the complaint before they
    // use it.
    const std::optional<double> parsed = parseStrictNumber(value);
    if (!parsed)
        return "is not a decimal number or is too large";
    number = *parsed;
    return std::nullopt;
}

std::optional<std::string> applyAsked(Invocation& inv, std::string_view)
{
    // Asks for the appraisal without marking an input as given, so a project can still supply all
    // of them.
    inv.appraisal.asked = true;
    return std::nullopt;
}

std::optional<std::string> applyPeriod(Invocation& inv, std::string_view value)
{
    double period = 0;
    std::optional<std::string> problem = numberFor(value, period);
    // The range is checked only once the text has parsed; otherwise the complaint would be about
    // the initial 0 and not about what was typed.
    if (!problem)
        problem = periodProblem(period);
    if (problem)
        return problem;
    // The period is checked while still a double, because the cast would quietly turn 60.5 into 60
    // and is undefined for a number beyond the range of int.
    inv.appraisal.inputs.period = static_cast<int>(period);
    give(inv, AppraisalInput::Period);
    return std::nullopt;
}

std::optional<std::string> applyDiscount(Invocation& inv, std::string_view value)
{
    // A Discount as constructed stands for the Green Book's rates, so "green-book" needs no more
    // than this.
    Discount discount;
    if (value != "green-book") {
        double rate = 0;
        // Text that is no number and a rate out of range get the same complaint, which names both
        // accepted forms. The rate is a fraction: 3.5 % is given as 0.035.
        if (numberFor(value, rate) || rateProblem(rate))
            return "is neither green-book nor a rate above -1 as a fraction (as in 0.035)";
        discount = Discount::fixedRate(rate);
    }
    inv.appraisal.inputs.discount = discount;
    give(inv, AppraisalInput::Discount);
    return std::nullopt;
}

std::optional<std::string> applyEscalation(Invocation& inv, std::string_view value)
{
    double escalation = 0;
    std::optional<std::string> problem = numberFor(value, escalation);
    if (!problem)
        problem = rateProblem(escalation);
    if (problem)
        return problem;
    inv.appraisal.inputs.escalation = escalation;
    give(inv, AppraisalInput::Escalation);
    return std::nullopt;
}

std::optional<std::string> applyServiceLife(Invocation& inv, std::string_view value)
{
    double years = 0;
    std::optional<std::string> problem = numberFor(value, years);
    if (!problem)
        problem = serviceLifeProblem(years);
    if (problem)
        return problem;
    inv.appraisal.inputs.serviceLife = years;
    give(inv, AppraisalInput::ServiceLife);
    return std::nullopt;
}

// A factor as a number, else the path of the CSV file the value names.
std::optional<std::string> readFactor(std::string_view value, CarbonFactor& factor)
{
    // The number is tried first, so a file named 0.2 is taken as the factor 0.2 and has to be
    // given as ./0.2. A number that factorProblem refuses is reported as such and not looked up as
    // a file.
    if (const std::optional<double> constant = parseStrictNumber(value)) {
        if (std::optional<std::string> problem = factorProblem(*constant))
            return problem;
        factor = CarbonFactor::fixed(*constant);
        return std::nullopt;
    }
    const FileReading file = readRegularFile(std::string(value), MaxPathFileBytes, "1 MiB");
    // The error text tells the user that the value was also tried as a factor, since a mistyped
    // number ends up here as a file name.
    if (!file.error.empty())
        return "is not a factor, and as a file cannot be read: " + file.error;
    FactorPathReading path = readFactorPath(file.bytes);
    if (!path.problem.empty())
        return "holds no factor path: " + path.problem;
    // The whole factor is replaced, so a constant set earlier does not linger beside the path.
    // This happens only after the path was read without a problem.
    factor = {0.0, std::move(path.path)};
    return std::nullopt;
}

std::optional<std::string> applyHeatCarbon(Invocation& inv, std::string_view value)
{
    // readFactor writes straight into the inputs, which is sound because it assigns only on
    // success; the default or an earlier value survives a refused one.
    if (std::optional<std::string> problem = readFactor(value, inv.appraisal.inputs.heatCarbon))
        return problem;
    give(inv, AppraisalInput::HeatCarbon);
    return std::nullopt;
}

std::optional<std::string> applyCoolCarbon(Invocation& inv, std::string_view value)
{
    if (std::optional<std::string> problem = readFactor(value, inv.appraisal.inputs.coolCarbon))
        return problem;
    give(inv, AppraisalInput::CoolCarbon);
    return std::nullopt;
}

std::optional<std::string> applyStartYear(Invocation& inv, std::string_view value)
{
    double year = 0;
    std::optional<std::string> problem = numberFor(value, year);
    if (!problem)
        problem = startYearProblem(year);
    if (problem)
        return problem;
    // Storing a year is what gives the start year a value; without the flag it can stay empty, and
    // the years of a path then count from 1.
    inv.appraisal.inputs.startYear = static_cast<int>(year);
    give(inv, AppraisalInput::StartYear);
    return std::nullopt;
}

}  // namespace

const std::vector<AppraisalFlag>& appraisalFlags()
{
    // Built on the first call and kept until the program ends, so references to it and the views
    // into its literals stay valid. Defaults quoted in the help are plain text and have to be
    // changed along with the inputs' real defaults.
    static const std::vector<AppraisalFlag> flags = {
        {"--appraisal", "",
         "adds each system's carbon and cost over the\n"
         "building's life: embodied (A1-A3), replacements\n"
         "(B4), operational (B6) and end-of-life (C)\n"
         "kgCO2e, whole-life carbon (also per m² of floor),\n"
         "life-cycle cost in present value (£), both against\n"
         "the benchmark option on every elevation, and the\n"
         "discounted and carbon paybacks in years; any flag\n"
         "below asks for it too",
         applyAsked},
        {"--period", "N", "study period, whole years 1 to 120 (default 60)", applyPeriod},
        {"--discount", "green-book|RATE",
         "\nthe Green Book's 3.5 % a year to year 30, 3.0 %\n"
         "to 75, 2.5 % after (the default), or one rate as\n"
         "a fraction (0.035)",
         applyDiscount},
        {"--escalation", "E", "real rise of energy prices a year (default 0)", applyEscalation},
        {"--service-life", "L",
         "years, for options the dataset gives none (default\n"
         "30); replaced ⌈period / L⌉ − 1 times",
         applyServiceLife},
        {"--heat-carbon", "F|FILE",
         "kgCO2e per kWh of heat delivered (default 0.210,\n"
         "natural gas, UK SAP 10.2), or a CSV file of lines\n"
         "year,factor (a header line may come first; years\n"
         "rising, two points or more; linear between them,\n"
         "flat outside)",
         applyHeatCarbon},
        {"--cool-carbon", "F|FILE", "the same for cooling (default 0.136, electricity)", applyCoolCarbon},
        {"--start-year", "Y",
         "a path's years are calendar years: year t of\n"
         "operation is Y + t - 1 (else they count from 1)",
         applyStartYear},
    };
    return flags;
}

bool applyLifeMeasureBy(Invocation& inv, std::string_view value)
{
    // A value that matches no key changes nothing in the invocation, so the caller is free to read
    // it as another order. A match also counts as --by having been given.
    for (const MeasureKey& key : MeasureKeys) {
        if (key.key == value) {
            inv.building.byLife = key.measure;
            inv.buildingByGiven = true;
            inv.appraisal.asked = true;
            return true;
        }
    }
    return false;
}

std::string_view lifeMeasureKey(LifeMeasure measure)
{
    // A measure other than whole-life carbon gets the second key, so a third LifeMeasure would
    // need a case of its own here.
    return measure == LifeMeasure::WholeLifeCarbon ? MeasureKeys[0].key : MeasureKeys[1].key;
}

void applyProjectAppraisal(Invocation& inv, const AppraisalInputs& project)
{
    AppraisalRequest& request = inv.appraisal;
    AppraisalInputs& inputs = request.inputs;
    // The command line wins input by input, not as a whole: with --period 40 given and a project
    // of 60 years and escalation 0.01, the period stays 40 and the escalation becomes 0.01. The
    // project's values are not marked as given, and they do not ask for the appraisal.
    const auto take = [&request](AppraisalInput input, auto& mine, const auto& theirs) {
        if (!request.isGiven(input))
            mine = theirs;
    };
    take(AppraisalInput::Period, inputs.period, project.period);
    take(AppraisalInput::Discount, inputs.discount, project.discount);
    take(AppraisalInput::Escalation, inputs.escalation, project.escalation);
    take(AppraisalInput::ServiceLife, inputs.serviceLife, project.serviceLife);
    take(AppraisalInput::HeatCarbon, inputs.heatCarbon, project.heatCarbon);
    take(AppraisalInput::CoolCarbon, inputs.coolCarbon, project.coolCarbon);
    take(AppraisalInput::StartYear, inputs.startYear, project.startYear);
}

}  // namespace vitrana::cli
