/*
 * Checks the assumptions of a whole-life appraisal, reads carbon factor paths from text, and gives
 * the carbon factor or discount rate of a year. The problem functions return a phrase without a
 * subject, such as "is not a whole number of years", and their callers put the input's name in
 * front; an empty optional means that the value is acceptable. readFactorPath() ends with the same
 * pathProblem() check that appraisalProblem() applies. CarbonFactor::at() counts on that check, as
 * it interpolates between strictly rising years.
 */
#include "core/appraisal/AppraisalInputs.h"

#include "core/selection/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vitrana {
namespace {

std::string_view trimmed(std::string_view text)
{
    // Carriage returns count as blanks, so lines that end in "\r\n" are read like the others once
    // split at the newline.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A finite decimal number and nothing else around it but blanks.
std::optional<double> finiteNumber(std::string_view text)
{
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, which refuses "0.2x", and the finite check
    // is needed because std::from_chars also reads "inf" and "nan".
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<FactorPoint> pointOf(std::string_view line)
{
    // The split is at the first comma, so a third field stays in the second part and makes its
    // number invalid: "1,0.2,5" is no point.
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> year = finiteNumber(line.substr(0, comma));
    const std::optional<double> factor = finiteNumber(line.substr(comma + 1));
    if (!year || !factor)
        return std::nullopt;
    return FactorPoint{*year, *factor};
}

std::optional<std::string> named(std::string_view input, std::optional<std::string> problem)
{
    return problem ? std::optional(std::string(input) + " " + *problem) : std::nullopt;
}

}  // namespace

std::string carbonFactorText(const CarbonFactor& factor)
{
    if (!factor.isPath())
        return shortestNumberText(factor.constant) + " kgCO2e/kWh";
    std::string text = "a path of";
    // The text ends in "of" only before the first point, which therefore gets a space while the
    // later ones get a comma.
    for (const FactorPoint& p : factor.path)
        text += (text.ends_with("of") ? " " : ", ") + shortestNumberText(p.year) + ": " + shortestNumberText(p.factor);
    return text + " kgCO2e/kWh";
}

double CarbonFactor::at(double year) const
{
    if (path.empty())
        return constant;
    if (year <= path.front().year)
        return path.front().factor;
    if (year >= path.back().year)
        return path.back().factor;
    // This finds the first point strictly after the year. The two returns above make sure that it
    // exists and has a point before it, so both dereferences below are valid.
    const auto after =
        std::upper_bound(path.begin(), path.end(), year, [](double y, const FactorPoint& p) { return y < p.year; });
    const FactorPoint& b = *after;
    const FactorPoint& a = *(after - 1);
    // With points 1: 0.2 and 11: 0.1, year 6 gives 0.2 + (0.1 − 0.2) × 5 / 10 = 0.15.
    return a.factor + (b.factor - a.factor) * (year - a.year) / (b.year - a.year);
}

double Discount::rateOfYear(int year) const
{
    if (!greenBook)
        return rate;
    if (year <= 30)
        return GreenBookRateToYear30;
    return year <= 75 ? GreenBookRateToYear75 : GreenBookRateAfter;
}

std::optional<std::string> periodProblem(double period)
{
    // Taking a double lets a period such as 60.5 be refused here instead of being cut to 60 by a
    // conversion.
    if (!std::isfinite(period) || period != std::floor(period) || period < 1 || period > MaxPeriod)
        return "is not a whole number of years from 1 to " + std::to_string(MaxPeriod);
    return std::nullopt;
}

std::optional<std::string> rateProblem(double rate)
{
    // At −1 or below, one plus the rate would be zero or negative, and the discount factors divide
    // by it.
    if (!std::isfinite(rate) || rate <= -1.0)
        return std::string("is not a fraction above -1 (as in 0.035)");
    return std::nullopt;
}

std::optional<std::string> serviceLifeProblem(double years)
{
    if (!std::isfinite(years) || years < 1.0)
        return std::string("is not a number of years of 1 or more");
    return std::nullopt;
}

std::optional<std::string> factorProblem(double factor)
{
    if (!std::isfinite(factor) || factor < 0.0)
        return std::string("is not a carbon factor of 0 or more kgCO2e/kWh");
    return std::nullopt;
}

std::optional<std::string> pathProblem(const std::vector<FactorPoint>& path)
{
    if (path.size() < 2)
        return std::string("has fewer than two points");
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::string point = "point " + std::to_string(i + 1);
        if (!std::isfinite(path[i].year))
            return point + " has a year that is not a number";
        // Equal years are refused as well, since two points at the same year would make the
        // interpolation in CarbonFactor::at() divide by zero.
        if (i > 0 && path[i].year <= path[i - 1].year)
            return point + " is out of order: the years must rise strictly";
        if (factorProblem(path[i].factor))
            return point + " has a factor that is negative or not a number";
    }
    return std::nullopt;
}

std::optional<std::string> startYearProblem(double year)
{
    if (!std::isfinite(year) || year != std::floor(year) || year < 1 || year > 9999)
        return std::string("is not a calendar year from 1 to 9999");
    return std::nullopt;
}

std::optional<std::string> appraisalProblem(const AppraisalInputs& inputs)
{
    const auto factor = [](const CarbonFactor& f) {
        return f.isPath() ? pathProblem(f.path) : factorProblem(f.constant);
    };
    // Each later check runs only while no problem has been found, so the order here decides which
    // one is reported.
    std::optional<std::string> problem = named("the period", periodProblem(inputs.period));
    // A fixed rate is ignored under the Green Book, so a bad value left in it is no problem then.
    if (!problem && !inputs.discount.greenBook)
        problem = named("the discount rate", rateProblem(inputs.discount.rate));
    if (!problem)
        problem = named("the escalation", rateProblem(inputs.escalation));
    if (!problem)
        problem = named("the service life", serviceLifeProblem(inputs.serviceLife));
    if (!problem)
        problem = named("the heating carbon factor", factor(inputs.heatCarbon));
    if (!problem)
        problem = named("the cooling carbon factor", factor(inputs.coolCarbon));
    if (!problem && inputs.startYear)
        problem = named("the start year", startYearProblem(*inputs.startYear));
    return problem;
}

FactorPathReading readFactorPath(std::string_view text)
{
    FactorPathReading reading;
    int line = 0;
    bool headerAllowed = true;
    while (!text.empty()) {
        // The last line may have no newline; find() then returns npos, which is cut to the length
        // of the text. The removal below is limited in the same way, so the loop ends with an
        // empty text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view content = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // Blank lines are counted before they are skipped, so the number in a problem matches the
        // line in the user's text.
        ++line;
        if (content.empty())
            continue;
        const std::optional<FactorPoint> point = pointOf(content);
        // The first line that holds something may be a header.
        if (!point && !headerAllowed) {
            // The points read before the bad line stay in the path, so a caller has to look at the
            // problem before using it.
            reading.problem = "line " + std::to_string(line) + " is not year,factor";
            return reading;
        }
        headerAllowed = false;
        if (point)
            reading.path.push_back(*point);
    }
    // An empty text also ends here, as "the path has fewer than two points".
    if (std::optional<std::string> problem = pathProblem(reading.path))
        reading.problem = "the path " + *problem;
    return reading;
}

}  // namespace vitrana
