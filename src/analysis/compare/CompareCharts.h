#pragma once

#include "core/selection/Criteria.h"

#include <vector>

class QChart;
class QPolarChart;
class QString;

namespace vitrana {

// "SW" for "South West": the initials of an orientation's name.
QString orientationInitials(int orientation);

// A criterion at the eight orientations: a line for each option, in the
// pen of its place among them (optionPen).
void drawAcrossOrientations(QChart& chart, const FacadeDataset& dataset, const Criterion& criterion,
                            const std::vector<int>& options, bool dark);

// The options on a radar at an orientation: an axis for each ranking
// criterion, from the dataset's worst figure there (centre) to its best
// (rim), as radarAxes and radarPosition scale them.
void drawRadar(QPolarChart& chart, const FacadeDataset& dataset, int orientation, const std::vector<int>& options,
               bool dark);

}  // namespace vitrana
