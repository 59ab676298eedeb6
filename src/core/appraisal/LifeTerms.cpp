#include "core/appraisal/LifeTerms.h"

#include "core/selection/BuildingInputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vitrana {
namespace {

// The replacements of the elevations that share a service life, added up
// with a sign (the benchmark's count against), met year by year.
// Left without initialisers: a search fills only the groups it uses.
struct StepGroup {
    double serviceLife;
    int replacements;
    double carbon;
    double cost;
    int done;
    int nextYear;
};

class StepGroups {
public:
    explicit StepGroups(int period) : m_period(period) {}

    void add(const LifeTerms& terms, double sign)
    {
        if (terms.replacements == 0)
            return;
        auto* const end = m_groups.begin() + m_size;
        auto* group = std::find_if(m_groups.begin(), end, [&terms](const StepGroup& g) {
            return g.serviceLife == terms.serviceLife && g.replacements == terms.replacements;
        });
        if (group == end) {
            *group = {
                terms.serviceLife, terms.replacements, 0.0, 0.0, 0, replacementYear(1, terms.serviceLife, m_period)};
            ++m_size;
        }
        group->carbon += sign * terms.replacementCarbon();
        group->cost += sign * terms.capital;
    }

    // Adds what the replacements falling in year t add to the sums.
    void advance(const AppraisalYears& years, int year, double& carbon, double& cost)
    {
        for (std::size_t i = 0; i < m_size; ++i) {
            StepGroup& g = m_groups[i];
            if (g.nextYear != year)
                continue;
            ++g.done;
            carbon += g.carbon;
            cost += g.cost * years.discountAt(replacementTime(g.done, g.serviceLife, m_period));
            g.nextYear = g.done < g.replacements ? replacementYear(g.done + 1, g.serviceLife, m_period) : 0;
        }
    }

    // The first year after those met in which a replacement falls; one
    // past the period when none is left.
    int nextYear() const
    {
        int next = m_period + 1;
        for (std::size_t i = 0; i < m_size; ++i) {
            if (m_groups[i].nextYear > 0)
                next = std::min(next, m_groups[i].nextYear);
        }
        return next;
    }

private:
    int m_period;
    std::array<StepGroup, 2 * static_cast<std::size_t>(MaxElevations)> m_groups;
    std::size_t m_size = 0;
};

// The sums of one side's terms that change linearly over the years.
struct TermSums {
    double carbon = 0.0;
    double endOfLife = 0.0;
    double cost = 0.0;
    double heat = 0.0;
    double cool = 0.0;
    double running = 0.0;
    double maintenance = 0.0;

    explicit TermSums(std::span<const LifeTerms> side)
    {
        for (const LifeTerms& t : side) {
            carbon += t.embodiedCarbon;
            endOfLife += t.endOfLifeCarbon;
            cost += t.capital;
            heat += t.heatDelivered;
            cool += t.coolDelivered;
            running += t.runningCost;
            maintenance += t.maintenanceCost;
        }
    }

    // These sums less those, each summed on its own first, so that equal
    // sides differ by exactly nothing.
    TermSums& operator-=(const TermSums& o)
    {
        carbon -= o.carbon;
        endOfLife -= o.endOfLife;
        cost -= o.cost;
        heat -= o.heat;
        cool -= o.cool;
        running -= o.running;
        maintenance -= o.maintenance;
        return *this;
    }
};

// How a sum of two parts that each grow with the years moves.
enum class Direction { Rising, Falling, Either };

Direction directionOf(double first, double second)
{
    if (first >= 0.0 && second >= 0.0)
        return Direction::Rising;
    return first <= 0.0 && second <= 0.0 ? Direction::Falling : Direction::Either;
}

// The first year of from..to at which value(t) ≤ 0, for a value that moves
// that way over those years: the first year when it rises, a halving search
// when it falls, each year in turn otherwise.
template <typename Value> std::optional<int> firstAtOrBelow(int from, int to, Direction direction, const Value& value)
{
    if (direction == Direction::Rising)
        return value(from) <= 0.0 ? std::optional(from) : std::nullopt;
    if (direction == Direction::Either) {
        for (int t = from; t <= to; ++t) {
            if (value(t) <= 0.0)
                return t;
        }
        return std::nullopt;
    }
    if (value(to) > 0.0)
        return std::nullopt;
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (value(middle) <= 0.0)
            to = middle;
        else
            from = middle + 1;
    }
    return from;
}

}  // namespace

int replacementsWithin(int period, double serviceLife)
{
    if (serviceLife >= period)
        return 0;
    return static_cast<int>(std::ceil(period / serviceLife)) - 1;
}

double replacementTime(int k, double serviceLife, int period) { return std::min(k * serviceLife, double(period)); }

int replacementYear(int k, double serviceLife, int period)
{
    return std::clamp(static_cast<int>(std::ceil(replacementTime(k, serviceLife, period))), 1, period);
}

LifeTotals& LifeTotals::operator+=(const LifeTotals& other)
{
    a1a3 += other.a1a3;
    b4 += other.b4;
    b6 += other.b6;
    c += other.c;
    capital += other.capital;
    replacements += other.replacements;
    operation += other.operation;
    floorArea += other.floorArea;
    return *this;
}

LifeTotals lifeTotals(const AppraisalYears& years, const LifeTerms& terms)
{
    const int period = years.period();
    LifeTotals totals;
    totals.a1a3 = terms.embodiedCarbon;
    totals.b4 = terms.replacements * terms.replacementCarbon();
    totals.b6 = terms.heatDelivered * years.heatFactorsTo(period) + terms.coolDelivered * years.coolFactorsTo(period);
    totals.c = terms.endOfLifeCarbon;
    totals.capital = terms.capital;
    for (int k = 1; k <= terms.replacements; ++k)
        totals.replacements += terms.capital * years.discountAt(replacementTime(k, terms.serviceLife, period));
    totals.operation =
        terms.runningCost * years.escalatedTo(period) + terms.maintenanceCost * years.discountsTo(period);
    totals.floorArea = terms.floorArea;
    return totals;
}

CumulativeCurves cumulativeCurves(const AppraisalYears& years, std::span<const LifeTerms> elevations)
{
    const int period = years.period();
    const auto size = static_cast<std::size_t>(period) + 1;
    CumulativeCurves curves{std::vector<double>(size), std::vector<double>(size)};
    for (const LifeTerms& terms : elevations) {
        curves.carbon[0] += terms.embodiedCarbon;
        curves.cost[0] += terms.capital;
        for (int t = 1; t <= period; ++t) {
            const auto i = static_cast<std::size_t>(t);
            curves.carbon[i] += terms.heatDelivered * years.heatFactor(t) + terms.coolDelivered * years.coolFactor(t);
            curves.cost[i] += terms.runningCost * (years.escalatedTo(t) - years.escalatedTo(t - 1))
                              + terms.maintenanceCost * years.discount(t);
        }
        for (int k = 1; k <= terms.replacements; ++k) {
            const auto i = static_cast<std::size_t>(replacementYear(k, terms.serviceLife, period));
            curves.carbon[i] += terms.replacementCarbon();
            curves.cost[i] += terms.capital * years.discountAt(replacementTime(k, terms.serviceLife, period));
        }
        curves.carbon[size - 1] += terms.endOfLifeCarbon;
    }
    for (std::size_t i = 1; i < size; ++i) {
        curves.carbon[i] += curves.carbon[i - 1];
        curves.cost[i] += curves.cost[i - 1];
    }
    return curves;
}

Paybacks paybacks(const AppraisalYears& years, std::span<const LifeTerms> system, std::span<const LifeTerms> benchmark)
{
    if (system.size() > MaxElevations || benchmark.size() > MaxElevations)
        throw std::invalid_argument("a system has at most " + std::to_string(MaxElevations) + " elevations");
    const int period = years.period();
    TermSums d(system);
    d -= TermSums(benchmark);
    StepGroups steps(period);
    for (const LifeTerms& terms : system)
        steps.add(terms, 1.0);
    for (const LifeTerms& terms : benchmark)
        steps.add(terms, -1.0);
    Paybacks result;
    if (d.carbon <= 0.0)
        result.carbon = 0;
    if (d.cost <= 0.0)
        result.discounted = 0;
    double stepCarbon = 0.0;
    double stepCost = 0.0;
    const auto carbon = [&](int t) {
        return d.carbon + d.heat * years.heatFactorsTo(t) + d.cool * years.coolFactorsTo(t) + stepCarbon
               + (t == period ? d.endOfLife : 0.0);
    };
    const auto cost = [&](int t) {
        return d.cost + d.running * years.escalatedTo(t) + d.maintenance * years.discountsTo(t) + stepCost;
    };
    // Between replacements the differences move one way when both of
    // their yearly parts have the same sign (every factor and discount
    // being 0 or more); the last year, with the end of life, stands alone.
    const Direction carbonWay = directionOf(d.heat, d.cool);
    const Direction costWay = directionOf(d.running, d.maintenance);
    for (int t = 1; t <= period && !(result.carbon && result.discounted);) {
        steps.advance(years, t, stepCarbon, stepCost);
        const int end = t == period ? period : std::min(steps.nextYear(), period) - 1;
        if (!result.carbon)
            result.carbon = firstAtOrBelow(t, end, carbonWay, carbon);
        if (!result.discounted)
            result.discounted = firstAtOrBelow(t, end, costWay, cost);
        t = end + 1;
    }
    return result;
}

}  // namespace vitrana
