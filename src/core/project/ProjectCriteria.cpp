/*
 * Reads and writes the "criteria" object. Reading wraps the object, and each member found in it,
 * in a Fields of its own that is given its path, and stores the values through the references in
 * TypedCriteria. Writing gives the thresholds, the glazing type and the shading whether ticked or
 * not, so the text of an unticked box is kept too.
 */
#include "core/project/ProjectCriteria.h"

namespace vitrana::projectjson {
namespace {

// Shared by the reader and the writer, so that both use the same member names.
constexpr std::string_view GlazingTypeField = "glazing_type";
constexpr std::string_view ShadingField = "shading";

void readThresholds(Fields& criteria, std::array<ThresholdInput, ThresholdCount>& thresholds)
{
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const std::string key(ThresholdCriteria[i].criterion().field);
        Json* object = criteria.member(key);
        // A threshold without a member keeps what the caller put there; once the member exists,
        // both its tick and its text are assigned.
        if (!object)
            continue;
        Fields fields(*object, criteria.at(key));
        ThresholdInput& input = thresholds[i];
        input.ticked = fields.flag("ticked", false);
        // As typed: the boxes take text of any length, tabs and all; the
        // file's own bound (MaxProjectFileBytes) bounds it.
        input.text = fields.text("threshold", std::string(ThresholdCriteria[i].defaultText), true);
    }
}

Json thresholdJson(const ThresholdInput& input) { return {{"ticked", input.ticked}, {"threshold", input.text}}; }

}  // namespace

// `into` is passed by value but holds references, so the caller's own variables are written.
// Without a "criteria" object they stay as they were.
void readCriteria(Fields& parent, TypedCriteria into)
{
    Json* object = parent.member("criteria");
    if (!object)
        return;
    Fields criteria(*object, parent.at("criteria"));
    readThresholds(criteria, into.thresholds);
    if (Json* glazing = criteria.member(std::string(GlazingTypeField))) {
        Fields fields(*glazing, criteria.at(std::string(GlazingTypeField)));
        into.glazingTypeTicked = fields.flag("ticked", false);
        into.glazingType = fields.text("type", "", true);
    }
    if (Json* shading = criteria.member(std::string(ShadingField))) {
        Fields fields(*shading, criteria.at(std::string(ShadingField)));
        into.shadingTicked = fields.flag("ticked", false);
    }
}

Json criteriaJson(const std::array<ThresholdInput, ThresholdCount>& thresholds, bool glazingTypeTicked,
                  const std::string& glazingType, bool shadingTicked)
{
    Json criteria = Json::object();
    // Uses the criterion's field as the member name, the same one readThresholds looks up.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i)
        criteria[std::string(ThresholdCriteria[i].criterion().field)] = thresholdJson(thresholds[i]);
    criteria[std::string(GlazingTypeField)] = {{"ticked", glazingTypeTicked}, {"type", glazingType}};
    criteria[std::string(ShadingField)] = {{"ticked", shadingTicked}};
    return criteria;
}

}  // namespace vitrana::projectjson
