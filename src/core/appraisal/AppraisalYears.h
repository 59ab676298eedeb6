#pragma once

#include "core/appraisal/AppraisalInputs.h"

#include <cmath>
#include <vector>

namespace vitrana {

// The figures of each year of a study period that every system of an
// appraisal shares, worked out once: discount factors, carbon factors and
// their running sums. Years count from 1; year 0 is the day of building.
class AppraisalYears {
public:
    explicit AppraisalYears(const AppraisalInputs& inputs);

    int period() const { return m_period; }
    // D(t) = Π over s = 1..t of 1/(1 + r(s)); D(0) = 1.
    double discount(int year) const { return m_discount[index(year)]; }
    // D at a time between whole years, as the year's rate compounds:
    // D(⌊x⌋) × (1 + r(⌊x⌋ + 1))^−(x − ⌊x⌋).
    double discountAt(double time) const
    {
        const double whole = std::floor(time);
        return whole == time && whole <= m_period ? m_discount[index(static_cast<int>(whole))]
                                                  : discountBetweenYears(time);
    }
    // kgCO2e per kWh in year t (1..period).
    double heatFactor(int year) const { return m_heatFactorsTo[index(year)] - m_heatFactorsTo[index(year - 1)]; }
    double coolFactor(int year) const { return m_coolFactorsTo[index(year)] - m_coolFactorsTo[index(year - 1)]; }
    // Sums over years 1..t (0 at t = 0): the carbon factors, D(s), and
    // D(s) × (1 + e)^(s − 1) that prices a first year's running cost.
    double heatFactorsTo(int year) const { return m_heatFactorsTo[index(year)]; }
    double coolFactorsTo(int year) const { return m_coolFactorsTo[index(year)]; }
    double discountsTo(int year) const { return m_discountsTo[index(year)]; }
    double escalatedTo(int year) const { return m_escalatedTo[index(year)]; }

private:
    double discountBetweenYears(double time) const;
    static std::size_t index(int year) { return static_cast<std::size_t>(year); }

    int m_period;
    std::vector<double> m_rate;
    std::vector<double> m_discount;
    std::vector<double> m_heatFactorsTo;
    std::vector<double> m_coolFactorsTo;
    std::vector<double> m_discountsTo;
    std::vector<double> m_escalatedTo;
};

}  // namespace vitrana
