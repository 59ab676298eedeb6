#pragma once

#include "core/appraisal/AppraisalInputs.h"

#include <nlohmann/json.hpp>

#include <string>
#include <variant>

namespace vitrana {

// A project's "appraisal" object:
//   {"period": N, "discount": "green-book" | RATE, "escalation": E,
//    "service_life": L, "heat_carbon": F | [{"year": Y, "factor": F}, …],
//    "cool_carbon": F | […], "start_year": Y | null}
// every member optional, a default where it is left out.
using AppraisalJsonValue = nlohmann::ordered_json;

// What is wrong with the object: the member (a JSON pointer below the
// object) and what, to follow the member's name.
struct AppraisalJsonProblem {
    AppraisalJsonValue::json_pointer at;
    std::string what;
};

// Reads the members it knows and erases them, leaving the others.
std::variant<AppraisalInputs, AppraisalJsonProblem> readAppraisalJson(AppraisalJsonValue& object);
AppraisalJsonValue appraisalJson(const AppraisalInputs& inputs);

}  // namespace vitrana
