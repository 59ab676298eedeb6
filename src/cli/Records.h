#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/selection/Criteria.h"
#include "core/selection/CsvText.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::cli {

// One named value of an exported record; numbers are kept as their text,
// and a number left empty is null in JSON.
struct Field {
    std::string_view key;
    std::string value;
    bool isText = false;
};

using Record = std::vector<Field>;

Field numberField(std::string_view key, double value);
// A criterion's figure under its field name, a sum of figures read as they
// add up (see roundedFigure).
Field figureField(const Criterion& criterion, double value);
std::string figureText(const Criterion& criterion, double value);
// Empty in CSV, null in JSON.
Field emptyNumberField(std::string_view key);
Field textField(std::string_view key, std::string_view value);
// A value already written as JSON (an array or an object), for JSON only.
Field jsonValueField(std::string_view key, std::string json);

// The criteria the dataset brings of its own, in the order of the criteria
// in use.
std::vector<Criterion> ownCriteria(const FacadeDataset& dataset);

// The fields that name an option: its number, its result entry ("Option 5")
// and its name in the dataset.
Record identityFields(const FacadeDataset& dataset, int option);

std::string jsonString(std::string_view text);
// "true" or "false".
std::string boolText(bool value);

// A header line of the keys, then one line per record.
void writeCsv(std::ostream& out, const std::vector<std::string_view>& keys, const std::vector<Record>& records);

// A record as one JSON object on one line.
std::string jsonObject(const Record& record);

// The records as a JSON array, one object per line.
void writeJsonArray(std::ostream& out, const std::vector<Record>& records);

}  // namespace vitrana::cli
