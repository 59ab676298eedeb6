/*
 * Converts an elevation's brief and the building's decision between JSON and the project's own
 * types. readBrief hands the criteria to readCriteria, then takes the bounds one by one through
 * readBound; briefJson and decisionJson write the same shapes back. A bad value ends the reading
 * with a thrown Refusal that carries its place. readDecision counts the options against
 * project.building, so the building has to be read before it.
 */
#include "core/project/ProjectDecision.h"

#include "core/project/ProjectCriteria.h"

#include <algorithm>
#include <cmath>

namespace vitrana::projectjson {
namespace {

constexpr std::string_view AtMost = "at-most";
constexpr std::string_view AtLeast = "at-least";

BriefBound readBound(Json& object, const Pointer& at)
{
    Fields fields(object, at);
    BriefBound bound;
    bound.key = fields.text("key", "");
    // Hyphens become underscores, so "annual-heating" and "annual_heating" give the same key, and
    // briefJson writes the second.
    std::replace(bound.key.begin(), bound.key.end(), '-', '_');
    if (bound.key.empty())
        refuse(at, fieldName(at) + " lacks the \"key\" of its criterion");
    const std::string side = fields.text("side", "");
    if (side != AtMost && side != AtLeast)
        refuse(fields.at("side"), "the side \"" + side + "\" is not \"at-most\" or \"at-least\"");
    bound.limit = side == AtMost ? Limit::AtMost : Limit::AtLeast;
    bound.value = fields.number("value");
    if (!std::isfinite(bound.value))
        refuse(fields.at("value"), fieldName(fields.at("value")) + " should be a finite number");
    return bound;
}

int readOptionNumber(const Json& value, const Pointer& at)
{
    // The upper bound fits a 32-bit int, so the cast below loses nothing. 2.0 is refused, since
    // JSON parsing makes it a floating-point number.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1'000'000'000)
        refuse(at, fieldName(at) + " should be an option number");
    return static_cast<int>(value.get<long long>());
}

}  // namespace

ElevationBrief readBrief(Json& object, const Pointer& at)
{
    Fields fields(object, at);
    ElevationBrief brief;
    readCriteria(fields, {brief.thresholds, brief.glazingTypeTicked, brief.glazingType, brief.shadingTicked});
    // The list stays in place and only the known fields of its entries are erased, so whatever
    // else an entry holds keeps its index.
    Json* bounds = fields.member("bounds");
    if (!bounds)
        return brief;
    if (!bounds->is_array())
        refuse(fields.at("bounds"), fieldName(fields.at("bounds")) + " should be a list");
    for (std::size_t i = 0; i < bounds->size(); ++i)
        brief.bounds.push_back(readBound((*bounds)[i], fields.at("bounds") / i));
    return brief;
}

Json briefJson(const ElevationBrief& brief)
{
    Json bounds = Json::array();
    for (const BriefBound& b : brief.bounds)
        bounds.push_back(
            {{"key", b.key}, {"side", b.limit == Limit::AtMost ? AtMost : AtLeast}, {"value", figureJson(b.value)}});
    return {
        {"criteria", criteriaJson(brief.thresholds, brief.glazingTypeTicked, brief.glazingType, brief.shadingTicked)},
        {"bounds", bounds}};
}

void readDecision(Fields& top, Project& project)
{
    Json* object = top.member("decision");
    if (!object)
        return;
    Fields fields(*object, top.at("decision"));
    const Pointer at = fields.at("options");
    Json options = fields.required("options");
    // No building counts as 0 elevations; without the test below, an empty list of options would
    // match that count and pass.
    const std::size_t elevations = project.building ? project.building->elevations.size() : 0;
    if (elevations == 0)
        refuse(top.at("decision"), "a decision needs the \"building\" it is for");
    if (!options.is_array() || options.size() != elevations)
        refuse(at, "the decision's \"options\" should be a list of " + std::to_string(elevations)
                       + " option numbers, one per elevation");
    // Filled apart and stored last, so a refused option leaves project.decision as it was.
    BuildingDecision decision;
    for (std::size_t i = 0; i < options.size(); ++i)
        decision.options.push_back(readOptionNumber(options[i], at / i));
    decision.note = fields.text("note", "", true);
    project.decision = std::move(decision);
}

Json decisionJson(const BuildingDecision& decision) { return {{"options", decision.options}, {"note", decision.note}}; }

}  // namespace vitrana::projectjson
