#include "DecisionOutput.h"

#include "Explanation.h"
#include "FailureText.h"
#include "NumberText.h"
#include "ParetoFront.h"
#include "Records.h"

namespace vitrana::cli {
namespace {

const std::vector<std::string_view> ExplainKeys = {"option", "entry",     "name",      "status",  "criterion",
                                                   "value",  "threshold", "shortfall", "relative"};

std::string_view statusWord(const OptionExplanation& option, double within)
{
    return statusText(optionStatus(option, within));
}

std::string boolText(bool value) { return value ? "true" : "false"; }

std::string optionalNumber(const std::optional<double>& value, std::string_view none)
{
    return value ? shortestNumberText(*value) : std::string(none);
}

template <typename T, typename Write> void writeJsonList(std::ostream& out, const std::vector<T>& items, Write write)
{
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << (i ? ", " : "");
        write(items[i]);
    }
    out << ']';
}

void writeJsonFailure(std::ostream& out, const Failure& f)
{
    out << "{\"criterion\": " << jsonString(criterionKey(f.criterion))
        << ", \"value\": " << shortestNumberText(f.value);
    if (isNumeric(f.criterion)) {
        out << ", \"threshold\": " << shortestNumberText(f.threshold)
            << ", \"shortfall\": " << shortestNumberText(f.shortfall)
            << ", \"relative\": " << optionalNumber(f.relative, "null");
    }
    out << '}';
}

void writeExplanationJson(std::ostream& out, const FacadeDataset& d, const Explanation& e, const Invocation& inv)
{
    out << "{\n  \"orientation\": " << jsonString(inv.orientation)
        << ",\n  \"within\": " << shortestNumberText(inv.within) << ",\n  \"options\": [";
    for (const OptionExplanation& option : e.options) {
        out << (&option != &e.options.front() ? ",\n" : "\n") << "    {\"option\": " << option.option
            << ", \"entry\": " << jsonString(resultEntry(option.option))
            << ", \"name\": " << jsonString(d.optionName(option.option))
            << ", \"passes\": " << boolText(option.passes()) << ", \"failures\": ";
        writeJsonList(out, option.failures, [&](const Failure& f) { writeJsonFailure(out, f); });
        out << '}';
    }
    out << "\n  ],\n  \"near_misses\": ";
    writeJsonList(out, nearMisses(e, inv.within), [&](int option) { out << option; });
    out << ",\n  \"impact\": ";
    writeJsonList(out, criterionImpact(e), [&](const CriterionImpact& impact) {
        out << "{\"criterion\": " << jsonString(criterionKey(impact.criterion)) << ", \"excludes\": " << impact.excludes
            << ", \"only_failure\": " << impact.onlyFailure << '}';
    });
    out << "\n}\n";
}

Record explainRecord(const FacadeDataset& d, const OptionExplanation& option, const Failure* f, double within)
{
    Record record = identityFields(d, option.option);
    record.push_back(textField("status", statusWord(option, within)));
    const bool numeric = f && isNumeric(f->criterion);
    record.push_back({"criterion", f ? std::string(criterionKey(f->criterion)) : "", true});
    record.push_back({"value", f ? shortestNumberText(f->value) : "", false});
    record.push_back({"threshold", numeric ? shortestNumberText(f->threshold) : "", false});
    record.push_back({"shortfall", numeric ? shortestNumberText(f->shortfall) : "", false});
    record.push_back({"relative", numeric ? optionalNumber(f->relative, "") : "", false});
    return record;
}

void writeExplanationCsv(std::ostream& out, const FacadeDataset& d, const Explanation& e, double within)
{
    std::vector<Record> records;
    for (const OptionExplanation& option : e.options) {
        if (option.passes())
            records.push_back(explainRecord(d, option, nullptr, within));
        for (const Failure& failure : option.failures)
            records.push_back(explainRecord(d, option, &failure, within));
    }
    writeCsv(out, ExplainKeys, records);
}

std::string entryList(const std::vector<int>& options)
{
    std::string text;
    for (int option : options)
        text += (text.empty() ? "" : ", ") + resultEntry(option);
    return text.empty() ? "none" : text;
}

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
        out << "Impact of " << criterionKey(impact.criterion) << ": excludes " << impact.excludes
            << ", the only failure of " << impact.onlyFailure << '\n';
    }
}

void writeParetoJson(std::ostream& out, const ParetoFront& front, const Invocation& inv)
{
    out << "{\n  \"orientation\": " << jsonString(inv.orientation) << ",\n  \"objectives\": ";
    writeJsonList(out, inv.objectives, [&](const Criterion& c) { out << jsonString(c.key); });
    out << ",\n  \"front\": ";
    writeJsonList(out, front.front, [&](int option) { out << option; });
    out << ",\n  \"options\": [";
    for (std::size_t i = 0; i < front.members.size(); ++i) {
        const FrontMember& m = front.members[i];
        out << (i ? ",\n" : "\n") << "    {\"option\": " << m.option << ", \"on_front\": " << boolText(m.onFront)
            << ", \"dominated_by\": " << (m.dominatedBy ? std::to_string(*m.dominatedBy) : "null") << '}';
    }
    out << (front.members.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void writeParetoCsv(std::ostream& out, const FacadeDataset& d, const ParetoFront& front, const Invocation& inv)
{
    std::vector<std::string_view> keys = {"option", "entry", "name", "on_front", "dominated_by"};
    for (const Criterion& objective : inv.objectives)
        keys.push_back(objective.field);
    std::vector<Record> records;
    for (const FrontMember& m : front.members) {
        Record record = identityFields(d, m.option);
        record.push_back({"on_front", boolText(m.onFront), false});
        record.push_back({"dominated_by", m.dominatedBy ? std::to_string(*m.dominatedBy) : "", false});
        for (const Criterion& objective : inv.objectives)
            record.push_back(numberField(objective.field, objective.valueOf(d, m.option, inv.orientationCode)));
        records.push_back(std::move(record));
    }
    writeCsv(out, keys, records);
}

}  // namespace

void writeExplanation(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    const Explanation explanation = explainOptions(dataset, inv.orientation, inv.criteria);
    switch (inv.format) {
    case Format::Text: writeExplanationText(out, dataset, explanation, inv); break;
    case Format::Csv: writeExplanationCsv(out, dataset, explanation, inv.within); break;
    case Format::Json: writeExplanationJson(out, dataset, explanation, inv); break;
    }
}

void writePareto(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    const ParetoFront front =
        paretoFront(dataset, inv.orientationCode, inv.objectives,
                    runFilter(dataset, inv.orientation, inv.criteria).OptionPass.passingOptions());
    switch (inv.format) {
    case Format::Text:
        for (int option : front.front)
            out << resultEntry(option) << '\n';
        break;
    case Format::Csv: writeParetoCsv(out, dataset, front, inv); break;
    case Format::Json: writeParetoJson(out, front, inv); break;
    }
}

}  // namespace vitrana::cli
