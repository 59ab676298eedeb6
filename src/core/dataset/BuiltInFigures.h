#pragma once

#include "core/dataset/Options.h"

#include <array>
#include <span>

namespace vitrana {

// The compiled-in option × orientation figures: one line per option in
// catalogue order, one column per orientation code, exactly as simulated.
using OrientationRow = std::array<double, OrientationCount>;

std::span<const OrientationRow> peakHeatingFigures();
std::span<const OrientationRow> peakCoolingFigures();
std::span<const OrientationRow> peakSolarFigures();
std::span<const OrientationRow> annualHeatingFigures();
std::span<const OrientationRow> annualCoolingFigures();

}  // namespace vitrana
