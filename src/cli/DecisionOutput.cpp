/*
 * Writes the answers of two commands as text, CSV or JSON: why options pass or fail the filter,
 * and which of the passing options form the Pareto front. writeExplanation and writePareto compute
 * the result once and hand it to the writer for the chosen format. CSV rows and the Pareto JSON
 * are built as Records, whereas the explanation's JSON is written field by field because failures
 * nest inside their option. The invocation must already be resolved, since its orientation code,
 * objectives and filter criteria are used as they stand.
 */
#include "cli/DecisionOutput.h"

#include "cli/Records.h"
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"
#include "core/selection/NumberText.h"
#include "core/selection/ParetoFront.h"

#include <algorithm>

namespace vitrana::cli {
namespace {

const std::vector<std::string_view> ExplainKeys = {"option", "entry",     "name",      "status",  "criterion",
                                                   "value",  "threshold", "shortfall", "relative"};

// A bound's side as the command line names it.
std::string_view limitKey(Limit limit) { return limit == Limit::AtMost ? "at-most" : "at-least"; }

// The criterion a failure or an impact names: a bound by its figure's key.
std::string_view ruleKey(FilterCriterion criterion, const std::optional<Bound>& bound)
{
    return bound ? bound->figure.key : criterionKey(criterion);
}

// A failure's value: a criterion's figure, or a glazing type or shading code.
std::string failedValueText(const Failure& f)
{
    return isNumeric(f.criterion) ? figureText(brokenBound(f).figure, f.value) : shortestNumberText(f.value);
}

// A bound's side and threshold as JSON fields, after its criterion.
std::string jsonBoundFields(const Bound& bound)
{
    // Starts with a comma, so it can only follow a field that is already written.
    return ", \"bound\": " + jsonString(limitKey(bound.limit))
           + ", \"threshold\": " + shortestNumberText(bound.threshold);
}

// The columns of the dataset's own criteria at the invocation's
// orientation, worked out once a command.
struct OwnColumns {
    const FacadeDataset& d;
    int orientation;
    // Initialised from d, so it must stay declared after it. The struct keeps a reference to the
    // dataset, which therefore has to outlive it.
    std::vector<Criterion> criteria = ownCriteria(d);

    Record of(int option) const
    {
        Record record;
        // The fields come out in the order of criteria, which is also the order in which
        // writeExplanationCsv adds the column names.
        for (const Criterion& c : criteria)
            record.push_back(figureField(c, c.valueOf(d, option, orientation)));
        return record;
    }
};

std::string_view statusWord(const OptionExplanation& option, double within)
{
    return statusText(optionStatus(option, within));
}

std::string optionalNumber(const std::optional<double>& value, std::string_view none)
{
    return value ? shortestNumberText(*value) : std::string(none);
}

// The callback writes the item itself to the same stream; this function adds only the brackets and
// separators. The separator goes before every item but the first, so three items give [a, b, c]
// and an empty list gives [].
template <typename T, typename Write> void writeJsonList(std::ostream& out, const std::vector<T>& items, Write write)
{
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << (i ? ", " : "");
        write(items[i]);
    }
    out << ']';
}

// The fields depend on the kind of failure. A glazing type or shading code has just its criterion
// and value, while a numeric failure adds threshold, shortfall and relative, the last being null
// when there is no relative figure. The bound's side appears only if the failure carries a bound.
void writeJsonFailure(std::ostream& out, const Failure& f)
{
    out << "{\"criterion\": " << jsonString(ruleKey(f.criterion, f.bound));
    if (f.bound)
        out << ", \"bound\": " << jsonString(limitKey(f.bound->limit));
    out << ", \"value\": " << failedValueText(f);
    if (isNumeric(f.criterion)) {
        out << ", \"threshold\": " << shortestNumberText(f.threshold)
            << ", \"shortfall\": " << shortestNumberText(f.shortfall)
            << ", \"relative\": " << optionalNumber(f.relative, "null");
    }
    out << '}';
}

// Each field begins with a comma, so the enclosing object must already have one. Values are
// written without quotes or escaping, which suits only text that is already a JSON value.
void writeJsonOwnFields(std::ostream& out, const Record& own)
{
    for (const Field& field : own)
        out << ", " << jsonString(field.key) << ": " << field.value;
}

void writeExplanationJson(std::ostream& out, const FacadeDataset& d, const Explanation& e, const Invocation& inv)
{
    const OwnColumns own{d, inv.orientationCode};
    out << "{\n  \"orientation\": " << jsonString(inv.orientation)
        << ",\n  \"within\": " << shortestNumberText(inv.within) << ",\n  \"options\": [";
    for (const OptionExplanation& option : e.options) {
        // The first option is recognised by its address, which works only while the loop variable
        // is a reference into e.options. With no options the body never runs, so front() is not
        // called on an empty list.
        out << (&option != &e.options.front() ? ",\n" : "\n") << "    {\"option\": " << option.option
            << ", \"entry\": " << jsonString(resultEntry(option.option))
            << ", \"name\": " << jsonString(d.optionName(option.option))
            << ", \"passes\": " << boolText(option.passes()) << ", \"failures\": ";
        writeJsonList(out, option.failures, [&](const Failure& f) { writeJsonFailure(out, f); });
        writeJsonOwnFields(out, own.of(option.option));
        out << '}';
    }
    out << "\n  ],\n  \"near_misses\": ";
    // Near misses are given as option numbers, matching the "option" field above, whereas the text
    // format names their entries.
    writeJsonList(out, nearMisses(e, inv.within), [&](int option) { out << option; });
    out << ",\n  \"impact\": ";
    writeJsonList(out, criterionImpact(e), [&](const CriterionImpact& impact) {
        out << "{\"criterion\": " << jsonString(ruleKey(impact.criterion, impact.bound))
            << (impact.bound ? jsonBoundFields(*impact.bound) : "") << ", \"excludes\": " << impact.excludes
            << ", \"only_failure\": " << impact.onlyFailure << '}';
    });
    out << "\n}\n";
}

// Builds one CSV row for an option and one of its failures, or for a passing option when f is
// null. The failure columns are then left empty rather than dropped, so every row has the same
// fields. From status on they follow the order of ExplainKeys, with the dataset's own figures
// last.
Record explainRecord(const OwnColumns& own, const OptionExplanation& option, const Failure* f, double within)
{
    const FacadeDataset& d = own.d;
    Record record = identityFields(d, option.option);
    record.push_back(textField("status", statusWord(option, within)));
    // False for a null failure as well, so the three conditionals below that test it never
    // dereference a null pointer.
    const bool numeric = f && isNumeric(f->criterion);
    record.push_back({"criterion", f ? std::string(ruleKey(f->criterion, f->bound)) : "", true});
    record.push_back({"value", f ? failedValueText(*f) : "", false});
    record.push_back({"threshold", numeric ? shortestNumberText(f->threshold) : "", false});
    record.push_back({"shortfall", numeric ? shortestNumberText(f->shortfall) : "", false});
    record.push_back({"relative", numeric ? optionalNumber(f->relative, "") : "", false});
    const Record figures = own.of(option.option);
    record.insert(record.end(), figures.begin(), figures.end());
    return record;
}

// An option takes one row per failure, so one that breaks three criteria appears three times with
// its identity, status and own figures repeated. A passing option gets a single row.
void writeExplanationCsv(std::ostream& out, const FacadeDataset& d, const Explanation& e, const Invocation& inv)
{
    const OwnColumns own{d, inv.orientationCode};
    std::vector<Record> records;
    for (const OptionExplanation& option : e.options) {
        if (option.passes())
            records.push_back(explainRecord(own, option, nullptr, inv.within));
        for (const Failure& failure : option.failures)
            records.push_back(explainRecord(own, option, &failure, inv.within));
    }
    // Copied because ExplainKeys is a shared constant and the dataset's own columns differ from
    // one dataset to another.
    std::vector<std::string_view> keys = ExplainKeys;
    for (const Criterion& c : own.criteria)
        keys.push_back(c.field);
    writeCsv(out, keys, records);
}

std::string entryList(const std::vector<int>& options)
{
    std::string text;
    for (int option : options)
        text += (text.empty() ? "" : ", ") + resultEntry(option);
    return text.empty() ? "none" : text;
}

// Gives each option a line of the form "entry: status: first failure; second failure", then the
// near misses and one line per impact. The dataset's own figures are left out of this format.
void writeExplanationText(std::ostream& out, const FacadeDataset& d, const Explanation& e, const Invocation& inv)
{
    out << inv.orientation << ", near misses within " << shortestNumberText(inv.within) << " %\n";
    for (const OptionExplanation& option : e.options) {
        out << resultEntry(option.option) << ": " << statusWord(option, inv.within);
        for (std::size_t i = 0; i < option.failures.size(); ++i)
            out << (i ? "; " : ": ") << failureText(option.failures[i], d);
        out << '\n';
    }
    out << "Near misses: " << entryList(nearMisses(e, inv.within)) << '\n';
    for (const CriterionImpact& impact : criterionImpact(e)) {
        out << "Impact of " << ruleKey(impact.criterion, impact.bound);
        if (impact.bound)
            out << (impact.bound->limit == Limit::AtMost ? " at most " : " at least ")
                << shortestNumberText(impact.bound->threshold);
        out << ": excludes " << impact.excludes << ", the only failure of " << impact.onlyFailure << '\n';
    }
}

// The figures a member of the front is judged by: the objectives, then the
// dataset's own criteria that are not among them.
std::vector<Criterion> paretoColumns(const FacadeDataset& d, const Invocation& inv)
{
    std::vector<Criterion> columns = inv.objectives;
    for (const Criterion& own : ownCriteria(d)) {
        // An own criterion that is also an objective is skipped, since otherwise its field would
        // appear twice in a record.
        if (std::find(columns.begin(), columns.end(), own) == columns.end())
            columns.push_back(own);
    }
    return columns;
}

// Makes a record for each member, dominated ones included, not just for the front. The five
// leading fields and then the columns must keep the order of the keys in writeParetoCsv.
std::vector<Record> paretoRecords(const FacadeDataset& d, const ParetoFront& front, const Invocation& inv,
                                  const std::vector<Criterion>& columns)
{
    std::vector<Record> records;
    for (const FrontMember& m : front.members) {
        Record record = identityFields(d, m.option);
        record.push_back({"on_front", boolText(m.onFront), false});
        // The field is present even when no option dominates this one, so all records keep the
        // same shape.
        record.push_back(m.dominatedBy ? numberField("dominated_by", *m.dominatedBy)
                                       : emptyNumberField("dominated_by"));
        for (const Criterion& c : columns)
            record.push_back(figureField(c, c.valueOf(d, m.option, inv.orientationCode)));
        records.push_back(std::move(record));
    }
    return records;
}

// The front is listed by option number, while the options array holds the full record of every
// member, so a reader can look up the figures behind each number.
void writeParetoJson(std::ostream& out, const std::vector<Record>& records, const ParetoFront& front,
                     const Invocation& inv)
{
    out << "{\n  \"orientation\": " << jsonString(inv.orientation) << ",\n  \"objectives\": ";
    writeJsonList(out, inv.objectives, [&](const Criterion& c) { out << jsonString(c.key); });
    out << ",\n  \"front\": ";
    writeJsonList(out, front.front, [&](int option) { out << option; });
    out << ",\n  \"options\": ";
    writeJsonArray(out, records);
    out << "\n}\n";
}

// Needs the same columns that paretoRecords was given, or the header would not match the rows.
void writeParetoCsv(std::ostream& out, const std::vector<Record>& records, const std::vector<Criterion>& columns)
{
    std::vector<std::string_view> keys = {"option", "entry", "name", "on_front", "dominated_by"};
    for (const Criterion& c : columns)
        keys.push_back(c.field);
    writeCsv(out, keys, records);
}

}  // namespace

void writeExplanation(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    // The filter takes the orientation by name, but the figure columns read it by code, so both
    // fields of the invocation must stand for the same orientation.
    const Explanation explanation = explainOptions(dataset, inv.orientation, inv.criteria);
    switch (inv.format) {
    case Format::Text: writeExplanationText(out, dataset, explanation, inv); break;
    case Format::Csv: writeExplanationCsv(out, dataset, explanation, inv); break;
    case Format::Json: writeExplanationJson(out, dataset, explanation, inv); break;
    }
}

void writePareto(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    // The filter runs first and only passing options are handed on, so an option that breaks a
    // criterion cannot push a passing one off the front.
    const ParetoFront front =
        paretoFront(dataset, inv.orientationCode, inv.objectives,
                    runFilter(dataset, inv.orientation, inv.criteria).OptionPass.passingOptions());
    const std::vector<Criterion> columns = paretoColumns(dataset, inv);
    switch (inv.format) {
    // Text lists just the entries on the front, one per line; dominated options and figures appear
    // only in CSV and JSON. An empty front prints nothing.
    case Format::Text:
        for (int option : front.front)
            out << resultEntry(option) << '\n';
        break;
    case Format::Csv: writeParetoCsv(out, paretoRecords(dataset, front, inv, columns), columns); break;
    case Format::Json: writeParetoJson(out, paretoRecords(dataset, front, inv, columns), front, inv); break;
    }
}

}  // namespace vitrana::cli
