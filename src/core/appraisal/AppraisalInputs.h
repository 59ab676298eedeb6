#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// One point of a carbon factor's path: a year (of operation from 1, or a
// calendar year when the appraisal has a start year) and kgCO2e/kWh.
struct FactorPoint {
    double year = 0.0;
    double factor = 0.0;

    bool operator==(const FactorPoint&) const = default;
};

// The carbon of a kWh delivered: one figure for every year, or a path of
// points, linear between them and flat outside them.
struct CarbonFactor {
    double constant = 0.0;
    // Empty for a constant; else at least two points, years strictly rising.
    std::vector<FactorPoint> path;

    static CarbonFactor fixed(double factor) { return {factor, {}}; }
    bool isPath() const { return !path.empty(); }
    // kgCO2e/kWh at a year as the path counts it.
    double at(double year) const;

    // A path is the same path whatever constant it left behind.
    bool operator==(const CarbonFactor& other) const
    {
        return isPath() || other.isPath() ? path == other.path : constant == other.constant;
    }
};

// How future money is brought to today: the Green Book's declining rates,
// or one rate a year (a fraction: 0.035).
struct Discount {
    bool greenBook = true;
    double rate = 0.0;

    static Discount fixedRate(double rate) { return {false, rate}; }
    // The rate of year s of the period, from 1.
    double rateOfYear(int year) const;

    bool operator==(const Discount&) const = default;
};

// The Green Book's rates: 3.5 % a year for years 1–30, 3.0 % for 31–75,
// 2.5 % after.
inline constexpr double GreenBookRateToYear30 = 0.035;
inline constexpr double GreenBookRateToYear75 = 0.030;
inline constexpr double GreenBookRateAfter = 0.025;

// UK SAP 10.2: natural gas for heating, grid electricity for cooling.
inline constexpr double DefaultHeatCarbon = 0.210;
inline constexpr double DefaultCoolCarbon = 0.136;
inline constexpr int DefaultPeriod = 60;
inline constexpr int MaxPeriod = 120;
inline constexpr double DefaultServiceLife = 30.0;

// What a whole-life appraisal of a building's systems assumes.
struct AppraisalInputs {
    // Study period, whole years 1..MaxPeriod.
    int period = DefaultPeriod;
    Discount discount;
    // Real rise of energy prices a year (a fraction).
    double escalation = 0.0;
    // Years, for the options whose dataset states none.
    double serviceLife = DefaultServiceLife;
    CarbonFactor heatCarbon = CarbonFactor::fixed(DefaultHeatCarbon);
    CarbonFactor coolCarbon = CarbonFactor::fixed(DefaultCoolCarbon);
    // When given, the paths' years are calendar years and year t of
    // operation is startYear + t − 1.
    std::optional<int> startYear;

    // The path year of year t of operation.
    double pathYear(int year) const { return startYear ? *startYear + year - 1 : year; }

    bool operator==(const AppraisalInputs&) const = default;
};

// A factor as the texts say it: "0.21 kgCO2e/kWh", or "a path of 1: 0.2,
// 11: 0.1 kgCO2e/kWh".
std::string carbonFactorText(const CarbonFactor& factor);

// Whether a value may stand for an input: each says what is wrong or
// nothing. Numbers must be finite.
std::optional<std::string> periodProblem(double period);
std::optional<std::string> rateProblem(double rate);
std::optional<std::string> serviceLifeProblem(double years);
std::optional<std::string> factorProblem(double factor);
std::optional<std::string> pathProblem(const std::vector<FactorPoint>& path);
std::optional<std::string> startYearProblem(double year);

// The first problem of a whole set of inputs, naming the input.
std::optional<std::string> appraisalProblem(const AppraisalInputs& inputs);

// A factor path as a CSV text holds it: lines "year,factor", an optional
// header line first, blank lines skipped. The problem names its line.
struct FactorPathReading {
    std::vector<FactorPoint> path;
    std::string problem;
};
FactorPathReading readFactorPath(std::string_view text);

}  // namespace vitrana
