/*
 * Works out the discount factors and running sums of a study period once, so that a sum over years
 * 1 to t is a single lookup. Slot 0 stands for the time before the first year: 1 for the discount
 * factor and 0 for the sums. The period must already be valid, since it sizes the tables.
 */
#include "core/appraisal/AppraisalYears.h"

#include <algorithm>
#include <cmath>

namespace vitrana {
namespace {

// A running sum that carries what each addition rounds away (Neumaier's
// summation), so that sixty years of 0.2 add up to 12 and not to
// 12.000000000000002.
class RunningSum {
public:
    double add(double value)
    {
        const double sum = m_sum + value;
        // The rounding error is recovered by subtracting from the sum the operand of larger size
        // first, as the smaller one is the one that loses digits.
        m_carry += std::abs(m_sum) >= std::abs(value) ? (m_sum - sum) + value : (value - sum) + m_sum;
        m_sum = sum;
        return m_sum + m_carry;
    }

private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

}  // namespace

AppraisalYears::AppraisalYears(const AppraisalInputs& inputs)
    : m_period(inputs.period), m_rate(index(m_period) + 2), m_discount(index(m_period) + 1),
      m_heatFactorsTo(index(m_period) + 1), m_coolFactorsTo(index(m_period) + 1), m_discountsTo(index(m_period) + 1),
      m_escalatedTo(index(m_period) + 1)
{
    m_discount[0] = 1.0;
    double escalation = 1.0;
    RunningSum heat, cool, discounts, escalated;
    for (int t = 1; t <= m_period; ++t) {
        const std::size_t i = index(t);
        m_rate[i] = inputs.discount.rateOfYear(t);
        // Each factor builds on the year before, so a change of rate affects later years only.
        m_discount[i] = m_discount[i - 1] / (1.0 + m_rate[i]);
        m_heatFactorsTo[i] = heat.add(inputs.heatCarbon.at(inputs.pathYear(t)));
        m_coolFactorsTo[i] = cool.add(inputs.coolCarbon.at(inputs.pathYear(t)));
        m_discountsTo[i] = discounts.add(m_discount[i]);
        m_escalatedTo[i] = escalated.add(m_discount[i] * escalation);
        // The rise is applied after the year has been added, so year 1 keeps today's prices and
        // year 3 has two rises.
        escalation *= 1.0 + inputs.escalation;
    }
    m_rate[index(m_period) + 1] = inputs.discount.rateOfYear(m_period + 1);
}

double AppraisalYears::discountBetweenYears(double time) const
{
    const double whole = std::floor(time);
    const int year = static_cast<int>(whole);
    if (whole == time || year >= m_period)
        return m_discount[index(std::min(year, m_period))];
    // At a steady 3.5 %, time 3.5 gives D(3) × 1.035^−0.5, using the rate of year 4.
    return m_discount[index(year)] * std::pow(1.0 + m_rate[index(year + 1)], -(time - whole));
}

}  // namespace vitrana
