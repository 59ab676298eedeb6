#pragma once

#include "Options.h"

#include <array>

namespace vitrana {

// One line per option, one column per orientation code, exactly as simulated.
using OrientationRow = std::array<double, OrientationCount>;
using OrientationFigures = std::array<OrientationRow, OptionCount>;

const OrientationFigures& peakHeatingFigures();
const OrientationFigures& peakCoolingFigures();
const OrientationFigures& peakSolarFigures();
const OrientationFigures& annualHeatingFigures();
const OrientationFigures& annualCoolingFigures();

}  // namespace vitrana
