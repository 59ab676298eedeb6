/*
 * Turns the text of a project file into a Project and back, and carries the filter inputs to and
 * from it. Reading checks the nesting, parses, then lets readProject pass one document through a
 * reader for each section; these erase the fields they take, so that the remainder can be stored
 * as unknownFields. A Refusal thrown in any of them is caught in readProjectText and becomes one
 * line with a position in the original text. projectText writes the known sections first and
 * merges the stored remainder in last.
 */
#include "core/project/ProjectFile.h"

#include "core/dataset/JsonNesting.h"
#include "core/dataset/RegularFile.h"
#include "core/project/AppraisalJson.h"
#include "core/project/JsonPosition.h"
#include "core/project/ProjectCriteria.h"
#include "core/project/ProjectDecision.h"
#include "core/project/ProjectFields.h"
#include "core/selection/OrientationLookup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace vitrana {
namespace {

using namespace projectjson;

// The building's totals, by which its systems may be ordered.
constexpr std::array<CriterionId, 5> BuildingTotals = {CriterionId::Cost, CriterionId::AnnualHeating,
                                                       CriterionId::AnnualCooling, CriterionId::AnnualTotal,
                                                       CriterionId::DaylightFactor};

// The criterion a field names among those of the catalogue that rank and
// the building's totals over its life.
std::optional<CriterionId> rankingCriterionId(std::string_view field)
{
    // The index is cast to CriterionId, so the rows of the catalogue have to stand in the order of
    // the enumeration. A row that does not rank is passed over even when its field matches.
    for (std::size_t i = 0; i < CriterionCatalogue.size(); ++i) {
        if (CriterionCatalogue[i].ranks && CriterionCatalogue[i].field == field)
            return static_cast<CriterionId>(i);
    }
    for (const Criterion& life : LifeCriteria) {
        if (life.field == field)
            return criterionId(life);
    }
    return std::nullopt;
}

void readVersion(Fields& top)
{
    const std::string version = top.text("version", "");
    const Pointer at = top.at("version");
    if (version.empty())
        refuse(Pointer(), "the \"version\" is missing");
    int major = 0;
    int minor = 0;
    char dot = 0;
    std::istringstream in(version);
    // eof() holds only if reading the minor number ran to the end of the text, so "1.1" passes
    // while "1", "1.1b" and "1.1 " are refused. A higher minor such as "1.7" passes this test and
    // the next.
    if (!(in >> major >> dot >> minor) || dot != '.' || !in.eof() || major < 1 || minor < 0)
        refuse(at, "the version \"" + version + "\" is not one this program knows (expected "
                       + std::string(ProjectVersion) + ")");
    if (major > ProjectMajorVersion)
        refuse(at, "the project was saved by a newer Vitrana (format version " + version
                       + "); this version opens projects of format version " + std::to_string(ProjectMajorVersion)
                       + ".x");
}

void readFormat(Fields& top)
{
    // A missing field is told apart from a wrong one: the first is reported at the root of the
    // document, the second at the field itself.
    if (!top.has("format"))
        refuse(Pointer(), "not a Vitrana project (no \"format\": \"vitrana-project\")");
    const std::string format = top.text("format", "");
    if (format != ProjectFormat)
        refuse(top.at("format"), "not a Vitrana project (the format is \"" + format + "\", not \"vitrana-project\")");
}

ProjectDataset readDataset(Fields& top)
{
    Json* object = top.member("dataset");
    if (!object)
        return {};
    Fields dataset(*object, top.at("dataset"));
    ProjectDataset result;
    // The presence of "builtin" decides which form is read. A "path" beside it is not taken, so it
    // stays in the document and is kept with the unknown fields.
    if (dataset.has("builtin")) {
        result.builtIn = dataset.flag("builtin", true);
        if (!result.builtIn)
            refuse(dataset.at("builtin"), "\"builtin\" is true or left out; a dataset file is named by \"path\"");
        return result;
    }
    result.builtIn = false;
    result.path = dataset.text("path", "");
    result.sha256 = dataset.text("sha256", "");
    if (result.path.empty())
        refuse(top.at("dataset"), "the dataset is neither {\"builtin\": true} nor a \"path\" with its \"sha256\"");
    // The cast matters because isxdigit is undefined for negative values, which the bytes of
    // non-ASCII text are where char is signed. Upper and lower case digits both pass, and the text
    // is stored as it was written.
    const bool hex = result.sha256.size() == 64 && std::ranges::all_of(result.sha256, [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c));
                     });
    if (!hex)
        refuse(dataset.at("sha256"), "\"sha256\" should be the 64 hexadecimal digits of the file's SHA-256");
    return result;
}

int readOption(Fields& entry)
{
    const Json value = entry.required("option");
    // A number too large for long long, such as 18446744073709551615, converts to a negative one
    // (-1 here) and is caught by the lower bound. The upper bound keeps the cast to int exact.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1'000'000'000)
        refuse(entry.at("option"), fieldName(entry.at("option")) + " should be an option number");
    return static_cast<int>(value.get<long long>());
}

void readShortlist(Fields& top, Project& project)
{
    Json* list = top.member("shortlist");
    if (!list)
        return;
    const Pointer at = top.at("shortlist");
    if (!list->is_array())
        refuse(at, "\"shortlist\" should be a list");
    if (list->size() > Shortlist::MaxEntries)
        refuse(at, "the shortlist holds " + std::to_string(list->size()) + " options; it holds at most "
                       + std::to_string(Shortlist::MaxEntries));
    for (std::size_t i = 0; i < list->size(); ++i) {
        Fields entry((*list)[i], at / i);
        // Held apart from the item, which is moved into the add below before the message about a
        // duplicate needs the number.
        const int option = readOption(entry);
        ShortlistEntry item{option, Verdict::Maybe, {}};
        // A missing or null verdict reads as "maybe"; other text has to be a key that
        // verdictFromKey accepts.
        const std::string verdict = entry.text("verdict", "maybe");
        if (!verdictFromKey(verdict, item.verdict))
            refuse(entry.at("verdict"), "the verdict \"" + verdict + "\" is not \"keep\", \"maybe\" or \"reject\"");
        item.note = entry.text("note", "", true);
        if (!project.shortlist.add(std::move(item)))
            refuse(at / i, "option " + std::to_string(option) + " is on the shortlist twice");
    }
}

// Whether a field names a row of the catalogue, which no criterion of a
// dataset's own may take.
bool isCatalogueField(std::string_view field)
{
    return std::ranges::any_of(CriterionCatalogue, [field](const Criterion& c) { return c.field == field; });
}

// A weight's key as the weights write it, with underscores.
std::string weightField(std::string key)
{
    std::replace(key.begin(), key.end(), '-', '_');
    return key;
}

double readWeight(Fields& weights, const std::string& key)
{
    const double weight = weights.number(key);
    if (!std::isfinite(weight) || weight < 0)
        refuse(weights.at(key), "the weight of " + key + " should be a number of 0 or more");
    return weight;
}

void readWeights(Fields& top, Project& project)
{
    Json* object = top.member("weights");
    if (!object)
        return;
    Fields weights(*object, top.at("weights"));
    // In the file's order. A number under a key the catalogue lacks is the
    // weight of a criterion of a dataset's own, kept whatever the dataset;
    // anything else this program does not know stays in the file, untouched.
    double total = 0.0;
    // keys() returns a copy of the names. readWeight erases the field it reads, which would upset
    // a loop over the object itself.
    for (const std::string& key : weights.keys()) {
        if (const std::optional<CriterionId> id = rankingCriterionId(key)) {
            project.weights.push_back({*id, readWeight(weights, key)});
            total += project.weights.back().weight;
        } else if (!isCatalogueField(weightField(key)) && (*object)[key].is_number()) {
            // The project keeps the key with underscores, but the field is read under the file's
            // own spelling, the only one by which Fields can find it and a message can point to
            // it.
            project.ownWeights.push_back({weightField(key), readWeight(weights, key)});
            total += project.ownWeights.back().weight;
        }
    }
    // Finite weights can still overflow when added: two of 1e308 each pass readWeight, but their
    // sum is beyond the largest double and becomes infinite.
    if (!std::isfinite(total))
        refuse(top.at("weights"), "the weights add up to more than a number can hold; only their ratios matter");
}

double readArea(Fields& elevation, const std::string& key)
{
    // number() has already refused a missing or null area, so an elevation cannot be read without
    // both of its areas.
    const double area = elevation.number(key);
    if (!std::isfinite(area) || area <= 0)
        refuse(elevation.at(key), fieldName(elevation.at(key)) + " should be an area above 0 m²");
    return area;
}

Elevation readElevation(Json& object, const Pointer& at)
{
    Fields fields(object, at);
    Elevation elevation;
    elevation.name = fields.text("name", "", true);
    const std::string orientation = fields.text("orientation", "");
    const std::optional<int> code = orientationCode(orientation);
    if (!code)
        refuse(fields.at("orientation"), "\"" + orientation + "\" is not an orientation");
    elevation.orientation = *code;
    elevation.facadeArea = readArea(fields, "facade_area");
    elevation.floorArea = readArea(fields, "floor_area");
    // Fetched after the other fields are taken, because ordered_json keeps members in a vector:
    // erasing one moves those behind it, and a pointer obtained earlier could then lead to another
    // member.
    if (Json* brief = fields.member("brief"))
        elevation.brief = readBrief(*brief, fields.at("brief"));
    return elevation;
}

EnergyPrices readEnergy(Json& object, const Pointer& at)
{
    Fields fields(object, at);
    // The flag tightens the lower bound: a price of 0 passes, an efficiency of 0 does not. Once
    // "energy" is present all four figures are required, since number() refuses a missing one.
    const auto figure = [&fields](const std::string& key, bool efficiency) {
        const double value = fields.number(key);
        if (!std::isfinite(value) || value < 0 || (efficiency && value == 0))
            refuse(fields.at(key),
                   fieldName(fields.at(key)) + (efficiency ? " should be above 0" : " should be 0 or more"));
        return value;
    };
    EnergyPrices energy;
    energy.heatPrice = figure("heat_price", false);
    energy.heatEfficiency = figure("heat_efficiency", true);
    energy.coolPrice = figure("cool_price", false);
    energy.coolCop = figure("cool_cop", true);
    return energy;
}

// The fields of the totals over a building's life, as "by" names them.
constexpr std::array<std::pair<LifeMeasure, std::string_view>, 2> LifeMeasureFields = {
    {{LifeMeasure::WholeLifeCarbon, "whole_life_carbon"}, {LifeMeasure::LifeCycleCost, "life_cycle_cost"}}};

void readBuildingTotal(Fields& building, BuildingInputs& inputs)
{
    // Taken before the returns below, so that it leaves the document whichever total "by" names.
    // Left there, it would be stored among the unknown fields as well.
    inputs.byOwn = building.text("by_criterion", "");
    const std::string by = building.text("by", "cost");
    for (CriterionId id : BuildingTotals) {
        if (criterion(id).field == by) {
            inputs.by = id;
            return;
        }
    }
    for (const auto& [measure, field] : LifeMeasureFields) {
        if (field == by) {
            // inputs.by keeps its default in this case, which is why buildingTotalField has to
            // look at byLife before it falls back to by.
            inputs.byLife = measure;
            return;
        }
    }
    refuse(building.at("by"), "\"" + by + "\" is not a total a building is ordered by");
}

std::string_view buildingTotalField(const BuildingInputs& building)
{
    for (const auto& [measure, field] : LifeMeasureFields) {
        if (building.byLife == measure)
            return field;
    }
    return criterion(building.by).field;
}

void readAppraisal(Fields& top, Project& project)
{
    Json* object = top.member("appraisal");
    if (!object)
        return;
    auto read = readAppraisalJson(*object);
    if (const auto* problem = std::get_if<AppraisalJsonProblem>(&read)) {
        // The problem's place is relative to the appraisal, so it is joined to the appraisal's own
        // pointer; that lets the message name the full field and lets readProjectText find its
        // line.
        const Pointer at = top.at("appraisal") / problem->at;
        refuse(at, fieldName(at) + " " + problem->what);
    }
    project.appraisal = std::get<AppraisalInputs>(read);
}

void readBuilding(Fields& top, Project& project)
{
    Json* object = top.member("building");
    if (!object)
        return;
    Fields building(*object, top.at("building"));
    BuildingInputs inputs;
    Json* elevations = building.member("elevations");
    const Pointer at = building.at("elevations");
    // A missing list has no position in the text, so that refusal points at the building, while a
    // list of the wrong kind or length is reported at itself.
    if (!elevations || !elevations->is_array() || elevations->empty() || elevations->size() > MaxElevations)
        refuse(elevations ? at : top.at("building"),
               "a building has a list of 1 to " + std::to_string(MaxElevations) + " \"elevations\"");
    for (std::size_t i = 0; i < elevations->size(); ++i)
        inputs.elevations.push_back(readElevation((*elevations)[i], at / i));
    // This call erases members of the building, which may move the list that the elevations
    // pointer leads to. The loop above has to be finished with that pointer first; the energy is
    // looked up only afterwards for the same reason.
    readBuildingTotal(building, inputs);
    if (Json* energy = building.member("energy"))
        inputs.energy = readEnergy(*energy, building.at("energy"));
    project.building = std::move(inputs);
}

// Drops the objects and lists that reading emptied, leaving the fields the
// program does not know where they were. A list keeps its emptied entries
// while another entry holds something, so that each stays with its place.
void pruneEmpty(Json& value)
{
    if (!value.is_structured())
        return;
    // Children go first, so emptiness travels outwards: in {"a": {"b": {}}} the inner b is
    // dropped, which leaves a empty and lets it be dropped in turn.
    for (auto& item : value)
        pruneEmpty(item);
    const auto isEmpty = [](const Json& item) { return item.is_structured() && item.empty(); };
    if (value.is_object()) {
        // erase returns the iterator after the removed member, so the loop advances by itself only
        // when it keeps one.
        for (auto it = value.begin(); it != value.end();)
            it = isEmpty(*it) ? value.erase(it) : std::next(it);
    } else if (std::ranges::all_of(value, isEmpty)) {
        // [{}, {}] becomes [], which an enclosing object then drops. [{}, {"x": 1}] is left whole,
        // so that mergeUnknown puts x back into the second entry and not the first.
        value.clear();
    }
}

// The order of the calls matters in three places. The format is checked first, so that a foreign
// file is named as such before its version is judged; the building comes before the decision,
// which is counted against its elevations; and pruning waits until the last reader has erased what
// it knows.
Project readProject(Json& document)
{
    Fields top(document, Pointer());
    readFormat(top);
    readVersion(top);
    Project project;
    project.name = top.text("name", "");
    project.dataset = readDataset(top);
    project.orientation = top.text("orientation", project.orientation, true);
    readCriteria(top, {project.thresholds, project.glazingTypeTicked, project.glazingType, project.shadingTicked});
    readShortlist(top, project);
    project.notes = top.text("notes", "", true);
    readWeights(top, project);
    readBuilding(top, project);
    readAppraisal(top, project);
    readDecision(top, project);
    pruneEmpty(document);
    // Kept with its keys in order, so that a project read from a file and
    // from what saving it wrote compare equal.
    if (!document.empty())
        project.unknownFields = nlohmann::json::parse(document.dump()).dump();
    return project;
}

std::string problemLine(std::string_view fileName, TextPosition position, const std::string& what)
{
    return std::string(fileName) + ": line " + std::to_string(position.line) + ", column "
           + std::to_string(position.column) + ": " + what;
}

Json shortlistJson(const Shortlist& shortlist)
{
    Json list = Json::array();
    for (const ShortlistEntry& entry : shortlist.entries())
        list.push_back({{"option", entry.option}, {"verdict", verdictKey(entry.verdict)}, {"note", entry.note}});
    return list;
}

Json buildingJson(const BuildingInputs& building)
{
    Json elevations = Json::array();
    for (const Elevation& e : building.elevations) {
        Json elevation = {{"name", e.name},
                          {"orientation", orientationName(e.orientation)},
                          {"facade_area", figureJson(e.facadeArea)},
                          {"floor_area", figureJson(e.floorArea)}};
        if (e.brief)
            elevation["brief"] = briefJson(*e.brief);
        elevations.push_back(std::move(elevation));
    }
    Json json = {{"elevations", elevations}, {"by", buildingTotalField(building)}};
    if (!building.byOwn.empty())
        json["by_criterion"] = building.byOwn;
    if (const auto& e = building.energy) {
        json["energy"] = {{"heat_price", figureJson(e->heatPrice)},
                          {"heat_efficiency", figureJson(e->heatEfficiency)},
                          {"cool_price", figureJson(e->coolPrice)},
                          {"cool_cop", figureJson(e->coolCop)}};
    }
    return json;
}

// Puts the fields the program does not know back beside those it wrote.
void mergeUnknown(Json& written, const Json& unknown)
{
    // Only containers of the same kind are merged. Where a field is on both sides and either value
    // is a plain one, nothing is done, so the value just written stands.
    if (written.is_object() && unknown.is_object()) {
        for (const auto& [key, value] : unknown.items()) {
            if (written.contains(key))
                mergeUnknown(written[key], value);
            else
                written[key] = value;
        }
    } else if (written.is_array() && unknown.is_array()) {
        // Entries pair up by index, as far as the shorter list goes: with 2 entries written and 3
        // stored, what the third held is not written.
        for (std::size_t i = 0; i < std::min(written.size(), unknown.size()); ++i)
            mergeUnknown(written[i], unknown[i]);
    }
}

std::string trimmed(std::string_view text)
{
    // Only blanks are cut; tabs and line breaks stay. For " ab " first is 1 and the last non-blank
    // is at 2, so 2 - 1 + 1 = 2 characters are kept. Text of blanks alone returns early, as substr
    // would throw for npos.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

ProjectReading readProjectText(std::string_view text, std::string_view fileName)
{
    // Tested on the raw text before it is parsed, because pruneEmpty and mergeUnknown call
    // themselves once for each level of nesting, so the limit also bounds their use of the stack.
    if (const std::optional<std::size_t> tooDeep = tooDeepJsonAt(text))
        return {std::nullopt, problemLine(fileName, positionOfOffset(text, *tooDeep),
                                          "not a Vitrana project (arrays and objects nest deeper than "
                                              + std::to_string(MaxJsonNesting) + " levels)")};
    // The last argument turns exceptions off: a syntax error comes back as a discarded value, and
    // jsonProblem then goes over the text again to find where it is and what to say.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        const std::optional<JsonProblem> problem = jsonProblem(text);
        return {std::nullopt, problemLine(fileName, problem ? problem->position : TextPosition(),
                                          "not valid JSON: " + (problem ? problem->what : std::string("unreadable")))};
    }
    try {
        if (!document.is_object())
            refuse(Pointer(), "not a Vitrana project (the file holds no JSON object)");
        return {readProject(document), {}};
    } catch (const Refusal& refusal) {
        // The position is looked up in the text, not in the document, from which the readers have
        // erased the fields they took. A refused field is often one of those.
        return {std::nullopt, problemLine(fileName, positionOfPointer(text, refusal.at.to_string()), refusal.what)};
    }
}

ProjectReading readProjectFile(const std::string& path)
{
    // The text "16 MiB" states the same limit as MaxProjectFileBytes, 16 * 1024 * 1024 bytes, so
    // the two have to change together. A file that cannot be read gives an error with the path but
    // no line or column.
    const FileReading reading = readRegularFile(path, MaxProjectFileBytes, "16 MiB");
    if (!reading.error.empty())
        return {std::nullopt, path + ": cannot be read: " + reading.error};
    return readProjectText(reading.bytes, path);
}

std::string projectText(const Project& project)
{
    Json json = {{"format", ProjectFormat}, {"version", ProjectVersion}, {"name", project.name}};
    json["dataset"] = project.dataset.builtIn
                          ? Json{{"builtin", true}}
                          : Json{{"path", project.dataset.path}, {"sha256", project.dataset.sha256}};
    json["orientation"] = project.orientation;
    json["criteria"] =
        criteriaJson(project.thresholds, project.glazingTypeTicked, project.glazingType, project.shadingTicked);
    json["shortlist"] = shortlistJson(project.shortlist);
    json["notes"] = project.notes;
    // Weights, building, appraisal and decision are left out when the project has none. Their
    // readers return at once on a missing member, so the absence reads back as unset, whereas an
    // empty building would be refused for its lack of elevations.
    if (!project.weights.empty() || !project.ownWeights.empty()) {
        Json weights = Json::object();
        for (const CriterionWeight& w : project.weights)
            weights[std::string(criterion(w.id).field)] = figureJson(w.weight);
        for (const OwnCriterionWeight& w : project.ownWeights)
            weights[w.field] = figureJson(w.weight);
        json["weights"] = weights;
    }
    if (project.building)
        json["building"] = buildingJson(*project.building);
    if (project.appraisal)
        json["appraisal"] = appraisalJson(*project.appraisal);
    if (project.decision)
        json["decision"] = decisionJson(*project.decision);
    // Merged in after the known sections are complete, so that those keep their values and their
    // place in the order, and new keys are appended behind them at each level.
    if (!project.unknownFields.empty())
        mergeUnknown(json, Json::parse(project.unknownFields));
    // With the replace handler, bytes that are not valid UTF-8 are written as the replacement
    // character; the default handler would throw and the project could not be saved.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string briefJsonText(const ElevationBrief& brief)
{
    return briefJson(brief).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string projectDatasetPath(const std::string& projectPath, const std::string& datasetPath)
{
    // With the project at "jobs/a.vitrana" and the dataset at "../data/set.csv", the joined path
    // "jobs/../data/set.csv" becomes "data/set.csv". The ".." is resolved on the text alone,
    // without a look at the disk, so symbolic links are not followed.
    const std::filesystem::path path(datasetPath);
    if (path.is_absolute())
        return datasetPath;
    return (std::filesystem::path(projectPath).parent_path() / path).lexically_normal().string();
}

bool sameGlazingType(std::string_view name, std::string_view listed) { return trimmed(name) == trimmed(listed); }

FilterInputs projectInputs(const Project& project, const std::vector<std::string>& glazingTypes)
{
    FilterInputs inputs;
    inputs.orientationText = project.orientation;
    inputs.thresholds = project.thresholds;
    inputs.glazingTypeTicked = project.glazingTypeTicked;
    inputs.shadingTicked = project.shadingTicked;
    const auto it = std::ranges::find_if(
        glazingTypes, [&project](const std::string& type) { return sameGlazingType(project.glazingType, type); });
    // The test for an empty type keeps a project that names none from selecting a listed type that
    // is blank, since the two are equal once trimmed. Without a match, glazingIndex keeps the
    // default of FilterInputs.
    if (!project.glazingType.empty() && it != glazingTypes.end())
        inputs.glazingIndex = static_cast<int>(it - glazingTypes.begin());
    return inputs;
}

void setProjectInputs(Project& project, const FilterInputs& inputs, const std::vector<std::string>& glazingTypes)
{
    project.orientation = inputs.orientationText;
    project.thresholds = inputs.thresholds;
    project.glazingTypeTicked = inputs.glazingTypeTicked;
    project.shadingTicked = inputs.shadingTicked;
    // An index below 0 or past the end of the list stores an empty name. The project holds the
    // name and not the index, so the choice can be found again in a list of another order.
    const bool selected = inputs.glazingIndex >= 0 && inputs.glazingIndex < static_cast<int>(glazingTypes.size());
    project.glazingType = selected ? glazingTypes[static_cast<std::size_t>(inputs.glazingIndex)] : std::string();
}

}  // namespace vitrana
