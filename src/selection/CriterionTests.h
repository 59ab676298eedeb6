#pragma once

#include "Options.h"

namespace vitrana {

// The tests of the filter's criteria, shared by the filter and by the
// explanation of its answer so that the two can never disagree. A value
// equal to its threshold passes.
constexpr bool failsMaximum(double value, double limit) { return value > limit; }
constexpr bool failsMinimum(double value, double minimum) { return value < minimum; }
constexpr bool failsGlazingType(int value, int wanted) { return value != wanted; }
constexpr bool failsWithoutShading(int value) { return value == WithShading; }

}  // namespace vitrana
