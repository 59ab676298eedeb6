#pragma once

#include "core/import/RunDatabase.h"

#include <optional>
#include <vector>

namespace vitrana::import {

// The report variables a run's figures add up, by their dictionary index.
struct SeriesRequest {
    std::vector<long long> heating;
    std::vector<long long> cooling;
    std::vector<long long> solar;
    // Whether the solar variables are energies (J a step) rather than rates (W).
    bool solarIsEnergy = false;
};

// Their totals over the run period in J, and the largest sum of the solar
// variables at one step in W (none without solar variables).
struct SeriesTotals {
    double heating = 0.0;
    double cooling = 0.0;
    std::optional<double> solarPeak;
};

// The steps of a run's weather-file run periods (environments of type 3),
// warm-up days left out; design days and sizing periods are never in it.
class RunPeriod {
public:
    // None when the run has no such step: a run of sizing periods only.
    static std::optional<RunPeriod> read(RunDatabase& run);

    // The days of the run periods, added up.
    int days() const { return m_days; }
    // Reads the variables asked for in one pass over the run's report data.
    SeriesTotals totals(RunDatabase& run, const SeriesRequest& request) const;

private:
    // The length in seconds of each step of the run period, by TimeIndex;
    // 0 for the other steps.
    std::vector<double> m_stepSeconds;
    int m_days = 0;
};

}  // namespace vitrana::import
