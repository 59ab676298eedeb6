/*
 * Holds exported values as named text and writes records of them as CSV or JSON. The isText flag
 * set by the field builders steers both writers: text is quoted or escaped as the format needs,
 * anything else goes out as it stands. A number not known may be held as empty or as "null";
 * either way CSV shows nothing and JSON shows null.
 */
#include "cli/Records.h"

#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"

#include <cstdio>

namespace vitrana::cli {

// A Field keeps only a view of its key, so the characters of the key have to outlive the record.
Field numberField(std::string_view key, double value) { return {key, shortestNumberText(value), false}; }
Field textField(std::string_view key, std::string_view value) { return {key, std::string(value), true}; }
Field emptyNumberField(std::string_view key) { return {key, "", false}; }
Field jsonValueField(std::string_view key, std::string json) { return {key, std::move(json), false}; }

std::string figureText(const Criterion& criterion, double value)
{
    // A stored figure is printed exactly; a computed one is rounded first, so that 0.1 + 0.2 reads
    // 0.3 and not 0.30000000000000004.
    return shortestNumberText(criterion.stored ? value : roundedFigure(value));
}

Field figureField(const Criterion& criterion, double value)
{
    return {criterion.field, figureText(criterion, value), false};
}

std::vector<Criterion> ownCriteria(const FacadeDataset& dataset)
{
    std::vector<Criterion> own = criteriaInUse(dataset);
    // A negative ownFigure marks a criterion that is not the dataset's own. erase_if keeps the
    // order of the others.
    std::erase_if(own, [](const Criterion& c) { return c.ownFigure < 0; });
    return own;
}

Record identityFields(const FacadeDataset& dataset, int option)
{
    return {numberField("option", option), textField("entry", resultEntry(option)),
            textField("name", dataset.optionName(option))};
}

std::string boolText(bool value) { return value ? "true" : "false"; }

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: bytes of UTF-8 text would be negative there
            // and be taken for control characters. They are copied unchanged instead.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

namespace {

// A number as CSV holds it: JSON's null, a number not known, as nothing.
std::string_view csvNumber(std::string_view text) { return text == "null" ? std::string_view() : text; }

}  // namespace

// Values meet their columns by position only; the keys inside the records are not compared with
// `keys`, so both have to be in the same order.
void writeCsv(std::ostream& out, const std::vector<std::string_view>& keys, const std::vector<Record>& records)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        out << (i ? "," : "") << csvField(keys[i]);
    out << '\n';
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i)
            out << (i ? "," : "") << (record[i].isText ? csvField(record[i].value) : csvNumber(record[i].value));
        out << '\n';
    }
}

std::string jsonObject(const Record& record)
{
    std::string text = "{";
    for (std::size_t i = 0; i < record.size(); ++i) {
        const Field& field = record[i];
        text += (i ? ", " : "") + jsonString(field.key) + ": ";
        // Only a value that is not text turns into null when empty; an empty text stays "".
        text += field.isText ? jsonString(field.value) : field.value.empty() ? "null" : field.value;
    }
    return text + '}';
}

void writeJsonArray(std::ostream& out, const std::vector<Record>& records)
{
    out << '[';
    // The indents fit an array that is a member of an outer object indented by two blanks. No line
    // break follows the array, so the caller can go on with a comma or a brace.
    for (std::size_t r = 0; r < records.size(); ++r)
        out << (r ? ",\n    " : "\n    ") << jsonObject(records[r]);
    out << (records.empty() ? "]" : "\n  ]");
}

}  // namespace vitrana::cli
