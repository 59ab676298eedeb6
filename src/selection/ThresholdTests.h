#pragma once

#include "Criteria.h"

namespace vitrana {

// The tests of the filter's criteria. A value equal to its threshold
// passes: a criterion where lower is better fails above it, one where
// higher is better below it.
constexpr bool failsThreshold(const Criterion& criterion, double value, double threshold)
{
    return criterion.lowerIsBetter() ? value > threshold : value < threshold;
}
constexpr bool failsGlazingType(int value, int wanted) { return value != wanted; }
constexpr bool failsWithoutShading(int value) { return value == WithShading; }

}  // namespace vitrana
