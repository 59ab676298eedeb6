/*
 * Converts an appraisal's inputs between JSON and AppraisalInputs. Reading consumes the object: a
 * member that is accepted is erased, so the members left after a successful reading are the ones
 * not known here. The helpers work on the same object one after another, and the first bad member
 * ends the reading by throwing Refused, which readAppraisalJson turns into a returned problem.
 * Writing goes the other way and gives the defaults as well.
 */
#include "core/project/AppraisalJson.h"

#include <cmath>

namespace vitrana {
namespace {

using Json = AppraisalJsonValue;
using Pointer = Json::json_pointer;

constexpr std::string_view GreenBook = "green-book";

struct Refused {
    AppraisalJsonProblem problem;
};

[[noreturn]] void refuse(Pointer at, std::string what) { throw Refused{{std::move(at), std::move(what)}}; }

// A number member, or nothing when left out (or null).
std::optional<double> numberOf(Json& object, const std::string& key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        // Erasing by key does nothing when the member is absent, so one call serves both the
        // missing member and the null one.
        object.erase(key);
        return std::nullopt;
    }
    if (!it->is_number())
        refuse(Pointer("/" + key), "should be a number");
    // The number is copied out first, since the erase ends the life of what the iterator points
    // to.
    const double value = it->get<double>();
    object.erase(it);
    return value;
}

// Reads a number member through a check of the appraisal's inputs.
template <typename T>
void readChecked(Json& object, const std::string& key, T& into, std::optional<std::string> (*problem)(double))
{
    const std::optional<double> value = numberOf(object, key);
    if (!value)
        return;
    // The check sees the double as the file gives it, before the cast to T can drop a fraction. A
    // member left out returns earlier and keeps the default already in `into`.
    if (std::optional<std::string> what = problem(*value))
        refuse(Pointer("/" + key), *what);
    into = static_cast<T>(*value);
}

Discount readDiscount(Json& object)
{
    const auto it = object.find("discount");
    if (it == object.end())
        return {};
    Discount discount;
    if (it->is_string() && it->get<std::string>() == GreenBook) {
        object.erase(it);
        return discount;
    }
    // The type is tested first because get<double>() on a text throws the JSON library's own
    // exception, which is not a Refused and would pass through readAppraisalJson.
    if (!it->is_number() || rateProblem(it->get<double>()))
        refuse(Pointer("/discount"), "should be \"green-book\" or a rate above -1 as a fraction (0.035)");
    discount = Discount::fixedRate(it->get<double>());
    object.erase(it);
    return discount;
}

// Unlike numberOf, this takes only an absent member as left out: a null is neither a number nor an
// array and is refused.
CarbonFactor readFactor(Json& object, const std::string& key, CarbonFactor fallback)
{
    const auto it = object.find(key);
    if (it == object.end())
        return fallback;
    const Pointer at("/" + key);
    CarbonFactor factor;
    if (it->is_number()) {
        factor = CarbonFactor::fixed(it->get<double>());
        if (std::optional<std::string> what = factorProblem(factor.constant))
            refuse(at, *what);
    } else if (it->is_array()) {
        for (const Json& point : *it) {
            const auto number = [&point](const char* name) {
                // The point is const, and operator[] on a const object needs a key that exists, so
                // contains() has to come before it.
                return point.is_object() && point.contains(name) && point[name].is_number();
            };
            // With both names found, a size of 2 rules out further members: {"year": 2030,
            // "factor": 0.1, "note": "x"} has three and is refused.
            if (!number("year") || !number("factor") || point.size() != 2)
                refuse(at, "should hold points {\"year\": Y, \"factor\": F}");
            factor.path.push_back({point["year"].get<double>(), point["factor"].get<double>()});
        }
        // An empty list skips the loop and arrives here with no points, so it is up to pathProblem
        // whether to accept it.
        if (std::optional<std::string> what = pathProblem(factor.path))
            refuse(at, *what);
    } else {
        refuse(at, "should be a factor or a list of points {\"year\": Y, \"factor\": F}");
    }
    object.erase(it);
    return factor;
}

Json factorJson(const CarbonFactor& factor)
{
    if (!factor.isPath())
        return factor.constant;
    Json points = Json::array();
    for (const FactorPoint& p : factor.path)
        points.push_back({{"year", p.year}, {"factor", p.factor}});
    return points;
}

AppraisalInputs readInputs(Json& object)
{
    AppraisalInputs inputs;
    readChecked(object, "period", inputs.period, periodProblem);
    inputs.discount = readDiscount(object);
    readChecked(object, "escalation", inputs.escalation, rateProblem);
    readChecked(object, "service_life", inputs.serviceLife, serviceLifeProblem);
    inputs.heatCarbon = readFactor(object, "heat_carbon", inputs.heatCarbon);
    inputs.coolCarbon = readFactor(object, "cool_carbon", inputs.coolCarbon);
    int startYear = 0;
    // readChecked leaves startYear at 0 for a missing or null member, so without this test the
    // year 0 would be stored instead of no year.
    if (object.contains("start_year") && !object["start_year"].is_null()) {
        readChecked(object, "start_year", startYear, startYearProblem);
        inputs.startYear = startYear;
    }
    // Removes a null, which the branch above skips; a number is already gone by now.
    object.erase("start_year");
    return inputs;
}

}  // namespace

// The object changes even when a problem is returned: with a good period and a bad discount,
// "period" is already erased and "discount" is still there.
std::variant<AppraisalInputs, AppraisalJsonProblem> readAppraisalJson(Json& object)
{
    if (!object.is_object())
        return AppraisalJsonProblem{Pointer(), "should be an object"};
    try {
        return readInputs(object);
    } catch (const Refused& refused) {
        return refused.problem;
    }
}

Json appraisalJson(const AppraisalInputs& inputs)
{
    Json json = {{"period", inputs.period}};
    json["discount"] = inputs.discount.greenBook ? Json(GreenBook) : Json(inputs.discount.rate);
    json["escalation"] = inputs.escalation;
    json["service_life"] = inputs.serviceLife;
    json["heat_carbon"] = factorJson(inputs.heatCarbon);
    json["cool_carbon"] = factorJson(inputs.coolCarbon);
    // No start year is written as null, which readInputs takes as none.
    json["start_year"] = inputs.startYear ? Json(*inputs.startYear) : Json(nullptr);
    return json;
}

}  // namespace vitrana
