#include "core/appraisal/AppraisalYears.h"

#include <algorithm>
#include <cmath>

namespace vitrana {

AppraisalYears::AppraisalYears(const AppraisalInputs& inputs)
    : m_period(inputs.period), m_rate(index(m_period) + 2), m_discount(index(m_period) + 1),
      m_heatFactorsTo(index(m_period) + 1), m_coolFactorsTo(index(m_period) + 1), m_discountsTo(index(m_period) + 1),
      m_escalatedTo(index(m_period) + 1)
{
    m_discount[0] = 1.0;
    double escalation = 1.0;
    for (int t = 1; t <= m_period; ++t) {
        const std::size_t i = index(t);
        m_rate[i] = inputs.discount.rateOfYear(t);
        m_discount[i] = m_discount[i - 1] / (1.0 + m_rate[i]);
        m_heatFactorsTo[i] = m_heatFactorsTo[i - 1] + inputs.heatCarbon.at(inputs.pathYear(t));
        m_coolFactorsTo[i] = m_coolFactorsTo[i - 1] + inputs.coolCarbon.at(inputs.pathYear(t));
        m_discountsTo[i] = m_discountsTo[i - 1] + m_discount[i];
        m_escalatedTo[i] = m_escalatedTo[i - 1] + m_discount[i] * escalation;
        escalation *= 1.0 + inputs.escalation;
    }
    m_rate[index(m_period) + 1] = inputs.discount.rateOfYear(m_period + 1);
}

double AppraisalYears::discountAt(double time) const
{
    const double whole = std::floor(time);
    const int year = static_cast<int>(whole);
    if (whole == time || year >= m_period)
        return m_discount[index(std::min(year, m_period))];
    return m_discount[index(year)] * std::pow(1.0 + m_rate[index(year + 1)], -(time - whole));
}

}  // namespace vitrana
