#pragma once

#include "core/appraisal/AppraisalYears.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vitrana {

// What one option on one elevation adds to a system over the period, as
// the terms its cumulative curves are made of.
struct LifeTerms {
    // kgCO2e at year 0 (A1–A3) and in the last year (C1–C4).
    double embodiedCarbon = 0.0;
    double endOfLifeCarbon = 0.0;
    // £ at year 0, and again at each replacement.
    double capital = 0.0;
    // Years of service, and the replacements within the period.
    double serviceLife = 0.0;
    int replacements = 0;
    // kWh delivered a year to heat and to cool.
    double heatDelivered = 0.0;
    double coolDelivered = 0.0;
    // £ in the first year, before escalation, and £ of maintenance a year.
    double runningCost = 0.0;
    double maintenanceCost = 0.0;
    // m² of floor the elevation serves.
    double floorArea = 0.0;

    // kgCO2e each replacement adds: the new one's embodied carbon and the
    // old one's end of life.
    double replacementCarbon() const { return embodiedCarbon + endOfLifeCarbon; }
};

// The replacements within a period of P years of a life of L years:
// ⌈P / L⌉ − 1, none when L ≥ P.
int replacementsWithin(int period, double serviceLife);
// The time of replacement k (from 1) and the year it falls in, 1..P.
double replacementTime(int k, double serviceLife, int period);
int replacementYear(int k, double serviceLife, int period);

// The carbon and cost over the period of one or more elevations, by module.
struct LifeTotals {
    // kgCO2e.
    double a1a3 = 0.0;
    double b4 = 0.0;
    double b6 = 0.0;
    double c = 0.0;
    // £ in present value: capital, replacements, running and maintenance.
    double capital = 0.0;
    double replacements = 0.0;
    double operation = 0.0;
    double floorArea = 0.0;

    double wholeLifeCarbon() const { return a1a3 + b4 + b6 + c; }
    double wholeLifeCarbonPerFloorArea() const { return wholeLifeCarbon() / floorArea; }
    double lifeCycleCost() const { return capital + replacements + operation; }
    // As the charts stack them: A1–A3, B4, B6, C; capital, replacements,
    // running and upkeep.
    std::array<double, 4> carbonByModule() const { return {a1a3, b4, b6, c}; }
    std::array<double, 3> costByPart() const { return {capital, replacements, operation}; }
    LifeTotals& operator+=(const LifeTotals& other);
};

LifeTotals lifeTotals(const AppraisalYears& years, const LifeTerms& terms);

// Year by year from 0 to P: cumulative kgCO2e, and cumulative £ in present
// value.
struct CumulativeCurves {
    std::vector<double> carbon;
    std::vector<double> cost;
};
CumulativeCurves cumulativeCurves(const AppraisalYears& years, std::span<const LifeTerms> elevations);

// The first year t ≥ 1 at which the system's cumulative curve is at or
// below the benchmark's; 0 when it starts there; none when it does not
// get there within the period. Each side has at most MaxElevations
// elevations (std::invalid_argument otherwise).
struct Paybacks {
    std::optional<int> discounted;
    std::optional<int> carbon;
};
Paybacks paybacks(const AppraisalYears& years, std::span<const LifeTerms> system, std::span<const LifeTerms> benchmark);

}  // namespace vitrana
