#pragma once

#include "cli/Records.h"
#include "core/appraisal/Appraisal.h"

#include <string>
#include <string_view>
#include <vector>

namespace vitrana::cli {

// A system's (or an elevation's) appraisal as fields: kgCO2e by module,
// whole-life carbon and per m² of floor, life-cycle cost, the differences
// to the benchmark, the paybacks (empty for never) and the inputs taken as
// 0 (a JSON list, or in CSV separated by ";").
Record lifeFields(const LifeAppraisal& appraisal, const std::vector<std::string>& notStated, bool json);
// The same keys, every value empty: null in JSON.
Record emptyLifeFields(bool json);

// The inputs as one JSON object, defaults included.
std::string appraisalInputsJson(const AppraisalInputs& inputs);

// One line of text on the inputs, and one on a system's appraisal.
std::string appraisalInputsText(const AppraisalInputs& inputs);
std::string lifeText(const LifeAppraisal& appraisal, const std::vector<std::string>& notStated);

}  // namespace vitrana::cli
