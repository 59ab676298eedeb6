#pragma once

// The "criteria" object of a project file, which the project's question
// and each elevation's brief share: a tick and a threshold text per
// threshold criterion, the glazing type by name and the shading's tick.

#include "core/project/ProjectFields.h"
#include "core/selection/FilterInputs.h"

#include <array>
#include <string>

namespace vitrana::projectjson {

// Where the criteria are read into.
struct TypedCriteria {
    std::array<ThresholdInput, ThresholdCount>& thresholds;
    bool& glazingTypeTicked;
    std::string& glazingType;
    bool& shadingTicked;
};

// Reads the object under "criteria" of `parent`, when there is one.
void readCriteria(Fields& parent, TypedCriteria into);

Json criteriaJson(const std::array<ThresholdInput, ThresholdCount>& thresholds, bool glazingTypeTicked,
                  const std::string& glazingType, bool shadingTicked);

}  // namespace vitrana::projectjson
