// Datasets for the ranking tests and a plain scoring of them, worked out
// from the records' raw figures, to check the ranking against.
#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/selection/Criteria.h"
#include "core/selection/CriterionWeights.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vitrana::test {

inline OrientationRow sameRow(double value)
{
    OrientationRow row;
    row.fill(value);
    return row;
}

// An option whose figures are the same at every orientation; the annual
// total is heating plus cooling.
inline OptionRecord rankedRecord(int number, double cost, double annualHeating, double annualCooling,
                                 double daylight = 3.0, double peakCooling = 100.0)
{
    OptionRecord r;
    r.number = number;
    r.name = "Option of " + std::to_string(number);
    r.daylightFactor = daylight;
    r.cost = cost;
    r.costIndex = cost;
    r.peakHeating = sameRow(40.0);
    r.peakCooling = sameRow(peakCooling);
    r.peakSolar = sameRow(50.0);
    r.annualHeating = sameRow(annualHeating);
    r.annualCooling = sameRow(annualCooling);
    return r;
}

inline FacadeDataset datasetOf(std::vector<OptionRecord> records)
{
    const int benchmark = records.front().number;
    return FacadeDataset::fromRecords(std::move(records), {"Double"}, benchmark);
}

// Options 1..count with every figure drawn at random, differing by
// orientation.
inline FacadeDataset randomDataset(std::mt19937& random, int count)
{
    std::uniform_real_distribution<double> figure(1.0, 300.0);
    const auto row = [&] {
        OrientationRow r;
        for (double& v : r)
            v = figure(random);
        return r;
    };
    std::vector<OptionRecord> records;
    for (int n = 1; n <= count; ++n) {
        OptionRecord r = rankedRecord(n, figure(random) * 3.0, 0.0, 0.0, figure(random) / 30.0);
        r.costIndex = r.cost;
        r.peakHeating = row();
        r.peakCooling = row();
        r.peakSolar = row();
        r.annualHeating = row();
        r.annualCooling = row();
        records.push_back(std::move(r));
    }
    return datasetOf(std::move(records));
}

// Random weights on a few distinct ranking criteria, at least one above 0.
inline CriterionWeights randomWeights(std::mt19937& random, const std::vector<CriterionId>& ids)
{
    std::vector<CriterionId> pool = ids;
    std::shuffle(pool.begin(), pool.end(), random);
    const std::size_t count = std::uniform_int_distribution<std::size_t>(1, 4)(random);
    std::uniform_real_distribution<double> weight(0.0, 5.0);
    CriterionWeights weights;
    for (std::size_t i = 0; i < count; ++i)
        weights.push_back({pool[i], weight(random)});
    weights.front().weight += 0.1;
    return weights;
}

// Scores read straight from the figures: each criterion scaled between the
// dataset's own worst and best, then weighted.
inline double plainScore(const FacadeDataset& d, int orientation, const CriterionWeights& weights, int option)
{
    double sum = 0.0;
    double total = 0.0;
    for (const CriterionWeight& w : weights) {
        const Criterion& c = criterion(w.id);
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (int o : d.optionNumbers()) {
            low = std::min(low, c.valueOf(d, o, orientation));
            high = std::max(high, c.valueOf(d, o, orientation));
        }
        const double v = c.valueOf(d, option, orientation);
        const double g = high == low ? 1.0 : (c.lowerIsBetter() ? high - v : v - low) / (high - low);
        sum += w.weight * g;
        total += w.weight;
    }
    return sum / total;
}

// The first option by plain scores, ties to the lower number.
inline int plainFirst(const FacadeDataset& d, int orientation, const CriterionWeights& weights,
                      const std::vector<int>& options)
{
    int first = options.front();
    double best = plainScore(d, orientation, weights, first);
    for (int option : options) {
        const double score = plainScore(d, orientation, weights, option);
        if (score > best || (score == best && option < first)) {
            first = option;
            best = score;
        }
    }
    return first;
}

}  // namespace vitrana::test
