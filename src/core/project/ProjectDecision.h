#pragma once

// Each elevation's brief and the decision, as a project file holds them.

#include "core/project/Project.h"
#include "core/project/ProjectFields.h"

#include <optional>

namespace vitrana::projectjson {

// An elevation's "brief": {"criteria": {…}, "bounds": [{"key", "side",
// "value"}, …]}; a key may be spelled with hyphens or underscores and is
// kept with underscores.
ElevationBrief readBrief(Json& object, const Pointer& at);
Json briefJson(const ElevationBrief& brief);

// The project's "decision": {"options": [N, …], "note": TEXT}, one option
// for each elevation of the building read before it.
void readDecision(Fields& top, Project& project);
Json decisionJson(const BuildingDecision& decision);

}  // namespace vitrana::projectjson
