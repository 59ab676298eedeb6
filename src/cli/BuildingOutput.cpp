/*
 * Writes a building's assessment as text, CSV or JSON: the systems that pass on every elevation,
 * the best choice for each elevation and the difference between that choice and the best single
 * system. writeBuilding computes the assessment, with a whole-life appraisal if asked, and write
 * picks the format. Each writer takes its totals and peaks from a BuildingLayout made from the
 * dataset, so the fields follow the criteria in it. A null LifeView means that no appraisal was
 * asked for, and its fields are then left out. Elevations, choices, peaks and appraisals are
 * matched by index, so their lists must keep the same order.
 */
#include "cli/BuildingOutput.h"

#include "cli/AppraisalArguments.h"
#include "cli/AppraisalOutput.h"
#include "cli/BuildingRankOutput.h"
#include "cli/Records.h"
#include "core/project/ProjectFile.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/NumberText.h"

#include <algorithm>

namespace vitrana::cli {
namespace {

// Printed at the end of the text form only; CSV and JSON show the peaks by elevation without this
// sentence.
constexpr std::string_view PeakNote =
    "Peak loads are per elevation and never added up: a whole-building peak needs a simulation.";

// A sum as it adds up, rounded to 15 significant digits.
std::string totalText(double value) { return roundedFigureText(value); }

// What a dataset's building outputs show: its totals, and its peaks per
// elevation only.
struct BuildingLayout {
    std::vector<BuildingTotalField> totals;
    std::vector<Criterion> peaks;

    // Both lists are read once per layout. Header and rows must use layouts of the same dataset,
    // or the columns would no longer agree.
    explicit BuildingLayout(const FacadeDataset& d) : totals(buildingTotalFields(d)), peaks(peakCriteria(d)) {}
};

// The appraisal of a building's systems and what it assumed, when asked.
struct LifeView {
    // References, not copies: whoever makes the view must keep the appraisal and the inputs alive
    // until the writing is done.
    const AppraisedBuilding& appraised;
    const AppraisalInputs& inputs;
};

// What orders the systems: its key and its label.
std::string_view byKey(const FacadeDataset& d, const BuildingInputs& b)
{
    // A life measure, when set, goes before the ordering total; byLabel decides in the same way,
    // so key and label name the same order.
    return b.byLife ? lifeMeasureKey(*b.byLife) : std::string_view(criterionIn(d, buildingOrder(b, d)).key);
}

std::string byLabel(const FacadeDataset& d, const BuildingInputs& b)
{
    if (b.byLife)
        return *b.byLife == LifeMeasure::WholeLifeCarbon ? "whole-life carbon" : "life-cycle cost";
    return std::string(criterionIn(d, buildingOrder(b, d)).label);
}

void append(Record& record, const Record& more) { record.insert(record.end(), more.begin(), more.end()); }

// --- Records for CSV and JSON ---

// Each elevation's appraisal, named.
std::string jsonElevationLives(const BuildingInputs& b, const SystemAppraisal& s,
                               const std::vector<std::string>& notStated)
{
    std::string text = "[";
    // The appraisal holds no names; entry e belongs to elevation e of the inputs.
    for (std::size_t e = 0; e < s.elevations.size(); ++e) {
        Record record = {textField("elevation", b.elevations[e].name)};
        append(record, lifeFields(s.elevations[e], notStated, true));
        text += (e ? ", " : "") + jsonObject(record);
    }
    return text + ']';
}

Record totalsRecord(const BuildingLayout& layout, const std::optional<BuildingTotals>& totals)
{
    Record record;
    for (const BuildingTotalField& total : layout.totals) {
        // Missing totals, or a single total without a value, still give a field, an empty one.
        // Every record therefore has the same fields in the same order, which the CSV columns rely
        // on.
        const std::optional<double> value = totals ? total.read(*totals) : std::nullopt;
        record.push_back(value ? Field{total.field, totalText(*value), false} : emptyNumberField(total.field));
    }
    return record;
}

Field paybackField(const std::optional<double>& years)
{
    // An empty field stands both for a system that never pays back and for rows that have no
    // payback at all.
    return years ? numberField("payback_years", roundedFigure(*years)) : emptyNumberField("payback_years");
}

std::string jsonTotals(const BuildingLayout& layout, const std::optional<BuildingTotals>& totals)
{
    // Missing totals make the whole object null here, whereas totalsRecord alone would give an
    // object full of empty values.
    return totals ? jsonObject(totalsRecord(layout, totals)) : "null";
}

std::string jsonPeaks(const BuildingLayout& layout, const BuildingInputs& building,
                      const std::vector<ElevationPeaks>& peaks)
{
    std::string text = "[";
    // The peaks must come in the order of the elevations, since the name is taken from the same
    // position.
    for (std::size_t e = 0; e < peaks.size(); ++e) {
        Record record = {textField("elevation", building.elevations[e].name)};
        for (const Criterion& peak : layout.peaks)
            record.push_back(figureField(peak, peaks[e].of(criterionId(peak))));
        text += (e ? ", " : "") + jsonObject(record);
    }
    return text + ']';
}

std::string briefsJson(const BuildingInputs& b)
{
    std::string text = "[";
    for (std::size_t e = 0; e < b.elevations.size(); ++e) {
        const std::optional<ElevationBrief>& brief = b.elevations[e].brief;
        // An elevation without a brief of its own gives null instead of being skipped, so entry e
        // stays that of elevation e.
        text += (e ? ", " : "") + (brief ? briefJsonText(*brief) : std::string("null"));
    }
    return text + "]";
}

// The decision with its totals; null totals when it names an option the
// dataset lacks.
std::string decisionJson(const FacadeDataset& d, const BuildingInputs& b,
                         const std::optional<BuildingDecision>& decision)
{
    if (!decision)
        return "null";
    const std::vector<int>& options = decision->options;
    // The options are checked before any figures are computed from them, as a decision may have
    // been made with another dataset.
    const bool known = std::all_of(options.begin(), options.end(), [&d](int o) { return d.hasOption(o); });
    std::string totals = "null";
    // There must be one option per elevation: three options for a building of two elevations leave
    // the totals null, while the options and the note are still written.
    if (known && options.size() == b.elevations.size()) {
        const BuildingFigures figures(d, b);
        totals = candidateTotalsJson(figures, buildingCandidate(figures, options));
    }
    return "{\"options\": " + optionsJson(options) + ", \"note\": " + jsonString(decision->note)
           + ", \"totals\": " + totals + "}";
}

void writeJson(std::ostream& out, const FacadeDataset& d, const Invocation& inv, const BuildingAssessment& a,
               const LifeView* life)
{
    const BuildingInputs& b = inv.building;
    const BuildingLayout layout(d);
    std::vector<Record> elevations;
    for (const Elevation& e : b.elevations) {
        elevations.push_back({textField("name", e.name), textField("orientation", orientationName(e.orientation)),
                              numberField("facade_area", e.facadeArea), numberField("floor_area", e.floorArea)});
    }
    std::vector<Record> systems;
    for (std::size_t i = 0; i < a.singleSystems.size(); ++i) {
        const SingleSystem& s = a.singleSystems[i];
        Record record = {numberField("option", s.option), textField("name", d.optionName(s.option))};
        append(record, totalsRecord(layout, s.totals));
        record.push_back(paybackField(s.paybackYears));
        if (life) {
            // The appraised systems are in the order of the assessment's, so one index serves
            // both.
            const SystemAppraisal& appraisal = life->appraised.singleSystems[i];
            append(record, lifeFields(appraisal.building, life->appraised.notStated, true));
            record.push_back(
                jsonValueField("per_elevation", jsonElevationLives(b, appraisal, life->appraised.notStated)));
        }
        record.push_back(jsonValueField("peaks", jsonPeaks(layout, b, s.peaks)));
        systems.push_back(std::move(record));
    }
    // Two levels of absence: a null pointer means that no appraisal was asked for and adds no
    // keys, while an empty optional means that it was asked for but there is none for the choice,
    // and gives the keys with null values.
    const std::optional<SystemAppraisal>* chosen = life ? &life->appraised.perElevation : nullptr;
    std::vector<Record> choices;
    for (std::size_t e = 0; e < b.elevations.size(); ++e) {
        // An elevation where no option passes keeps its entry, with a null option.
        const std::optional<int>& choice = a.perElevation.choices[e];
        choices.push_back({textField("elevation", b.elevations[e].name),
                           choice ? numberField("option", *choice) : emptyNumberField("option")});
        if (chosen)
            append(choices.back(), *chosen ? lifeFields((**chosen).elevations[e], life->appraised.notStated, true)
                                           : emptyLifeFields(true));
    }
    out << "{\n  \"elevations\": ";
    writeJsonArray(out, elevations);
    out << ",\n  \"by\": " << jsonString(byKey(d, b));
    if (life)
        out << ",\n  \"appraisal\": " << appraisalInputsJson(life->inputs);
    out << ",\n  \"single_systems\": ";
    writeJsonArray(out, systems);
    out << ",\n  \"per_elevation\": {\n    \"choices\": [";
    for (std::size_t e = 0; e < choices.size(); ++e)
        out << (e ? ", " : "") << jsonObject(choices[e]);
    out << "],\n    \"totals\": " << jsonTotals(layout, a.perElevation.totals)
        << ",\n    \"difference_to_best_single\": " << jsonTotals(layout, a.perElevation.differenceToBestSingle);
    if (chosen) {
        const Record fields =
            *chosen ? lifeFields((**chosen).building, life->appraised.notStated, true) : emptyLifeFields(true);
        // The outer braces are cut off so that the fields join the open per_elevation object
        // instead of nesting: {"a": 1} becomes "a": 1.
        const std::string members = jsonObject(fields);
        out << ",\n    " << members.substr(1, members.size() - 2);
    }
    // Briefs and decision are written in every case, as nulls where there are none, so a reader
    // finds the same keys each time.
    out << "\n  },\n  \"briefs\": " << briefsJson(b) << ",\n  \"decision\": " << decisionJson(d, b, inv.decision)
        << "\n}\n";
}

// CSV: one row per single system, then the per-elevation choice and its
// difference to the best single system; the peaks of elevation N in
// peak_heating_N, peak_cooling_N and peak_solar_N, never summed.
std::vector<std::string> csvKeys(const BuildingLayout& layout, const BuildingInputs& b, bool life)
{
    // The order here must be the one csvRow builds: system, options, name, totals, payback,
    // appraisal, peaks. A column added in one place has to be added in the other.
    std::vector<std::string> keys = {"system", "options", "name"};
    for (const BuildingTotalField& total : layout.totals)
        keys.emplace_back(total.field);
    keys.emplace_back("payback_years");
    if (life)
        keys.insert(keys.end(), lifeFieldKeys().begin(), lifeFieldKeys().end());
    // Numbers start at 1 and all peaks of one elevation come before the next: with two elevations,
    // the columns ending in _1 and then those ending in _2.
    for (std::size_t e = 1; e <= b.elevations.size(); ++e) {
        for (const Criterion& peak : layout.peaks)
            keys.push_back(std::string(peak.field) + "_" + std::to_string(e));
    }
    return keys;
}

// A row's peaks: each elevation's, or empty fields where there is none.
Record csvPeaks(const BuildingLayout& layout, const std::vector<std::optional<ElevationPeaks>>& peaks)
{
    Record record;
    // The fields carry the plain peak names, without the elevation's number, so only their
    // position ties them to the header. The loops must nest as in csvKeys, elevation outside and
    // peak inside.
    for (const std::optional<ElevationPeaks>& p : peaks) {
        for (const Criterion& c : layout.peaks)
            record.push_back(p ? figureField(c, p->of(criterionId(c))) : emptyNumberField(c.field));
    }
    return record;
}

// One CSV row; the appraisal's fields are left out without one.
struct CsvRow {
    // What kind of row this is, such as "single" or "per elevation". This and the name are views,
    // so their texts must outlive the row.
    std::string_view system;
    std::string options;
    std::string_view name;
    std::optional<BuildingTotals> totals;
    std::optional<double> payback;
    // Empty without an appraisal; otherwise it must hold all the appraisal's fields, even if
    // without values, to keep the later columns in place.
    Record life;
};

Record csvRow(const BuildingLayout& layout, const CsvRow& r, const std::vector<std::optional<ElevationPeaks>>& peaks)
{
    Record row = {textField("system", r.system), textField("options", r.options), textField("name", r.name)};
    append(row, totalsRecord(layout, r.totals));
    row.push_back(paybackField(r.payback));
    append(row, r.life);
    append(row, csvPeaks(layout, peaks));
    return row;
}

void writeCsvRows(std::ostream& out, const FacadeDataset& d, const BuildingInputs& b, const BuildingAssessment& a,
                  const LifeView* life)
{
    const BuildingLayout layout(d);
    // Gives no fields when no appraisal was asked for, empty fields when this row has none, and
    // the figures otherwise. It uses the building's appraisal, not those of its elevations, which
    // the CSV does not show.
    const auto lifeOf = [life](const std::optional<SystemAppraisal>& appraisal) {
        if (!life)
            return Record();
        return appraisal ? lifeFields(appraisal->building, life->appraised.notStated, false) : emptyLifeFields(false);
    };
    std::vector<Record> rows;
    for (std::size_t i = 0; i < a.singleSystems.size(); ++i) {
        const SingleSystem& s = a.singleSystems[i];
        // The test comes before the call because the argument itself reads through life, which may
        // be null.
        const Record fields = life ? lifeOf(life->appraised.singleSystems[i]) : Record();
        rows.push_back(csvRow(
            layout, {"single", std::to_string(s.option), d.optionName(s.option), s.totals, s.paybackYears, fields},
            {s.peaks.begin(), s.peaks.end()}));
    }
    std::string options;
    std::vector<std::optional<ElevationPeaks>> chosenPeaks;
    for (std::size_t e = 0; e < b.elevations.size(); ++e) {
        const std::optional<int>& choice = a.perElevation.choices[e];
        // An elevation without a choice leaves its place empty, so choices of 3, none and 7 read
        // "3;;7" and the position still tells the elevation.
        options += (e ? ";" : "") + (choice ? std::to_string(*choice) : std::string());
        // The assessment's choice holds only option numbers here, so the peaks are looked up at
        // the elevation's own orientation.
        chosenPeaks.push_back(choice ? std::optional(peaksAt(d, *choice, b.elevations[e].orientation)) : std::nullopt);
    }
    rows.push_back(csvRow(layout,
                          {"per elevation", options, "", a.perElevation.totals, std::nullopt,
                           lifeOf(life ? life->appraised.perElevation : std::nullopt)},
                          chosenPeaks));
    // Only the totals have a difference. The appraisal's fields and one empty set of peaks per
    // elevation fill the row up to the full width.
    rows.push_back(csvRow(layout,
                          {"difference to best single", "", "", a.perElevation.differenceToBestSingle, std::nullopt,
                           life ? emptyLifeFields(false) : Record()},
                          std::vector<std::optional<ElevationPeaks>>(b.elevations.size())));
    // The header gets the appraisal's columns under the same condition as the rows, life not being
    // null.
    const std::vector<std::string> keys = csvKeys(layout, b, life != nullptr);
    writeCsv(out, {keys.begin(), keys.end()}, rows);
}

// --- Text ---

std::string elevationText(const Elevation& e)
{
    return e.name + " (" + std::string(orientationName(e.orientation)) + ")";
}

// A figure with its unit: "£68000", "£1150/yr", "9000 kWh/yr"; with a sign
// when asked, but for zero.
std::string amountText(std::string figure, std::string_view unit, bool withSign)
{
    std::string sign;
    // The sign is read from the text, so the figure must not be empty. It is taken off to stand
    // before the pound sign: "-1150" with "£/yr" gives "-£1150/yr".
    if (figure.front() == '-') {
        sign = "-";
        figure.erase(0, 1);
    } else if (withSign && figure.find_first_not_of("0.") != std::string::npos) {
        sign = "+";
    }
    constexpr std::string_view Pound = "£";
    // The pound sign takes more than one byte in UTF-8, so its size is used to cut it off instead
    // of a count of one.
    if (unit.starts_with(Pound))
        return sign + std::string(Pound) + figure + std::string(unit.substr(Pound.size()));
    return sign + figure + " " + std::string(unit);
}

// A label inside a sentence: "façade cost".
std::string inSentence(std::string_view label)
{
    std::string text(label);
    // Only an ASCII capital is lowered; a label that starts with any other character stays as it
    // is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// "Façade cost £68000; Annual heating 9000 kWh/yr; …", signed for a
// difference.
std::string totalsText(const BuildingLayout& layout, const BuildingTotals& totals, bool signedFigures)
{
    std::string text;
    for (const BuildingTotalField& total : layout.totals) {
        const std::optional<double> value = total.read(totals);
        // A total without a value is left out of the sentence, while the records keep an empty
        // field for it.
        if (!value)
            continue;
        text += (text.empty() ? "" : "; ") + total.label + " "
                + amountText(fixedDecimalsText(*value, total.decimals), total.unit, signedFigures);
    }
    return text;
}

std::string paybackText(const SingleSystem& s)
{
    // Without a running cost nothing is said of the payback, so its absence is not read as
    // "never".
    if (!s.totals.runningCost)
        return "";
    // The unit is added only after a number of years, not after the text for a missing payback.
    return "; payback " + paybackYearsText(s.paybackYears) + (s.paybackYears ? " years" : "");
}

// Each peak at every elevation, the largest marked with "*".
void writePeaksText(std::ostream& out, const BuildingLayout& layout, const BuildingInputs& b,
                    const std::vector<ElevationPeaks>& peaks)
{
    for (const Criterion& c : layout.peaks) {
        const CriterionId peak = criterionId(c);
        // max_element returns the first of equal peaks, so a tie gets one mark. It compares the
        // unrounded values, so two figures may look the same with only one marked.
        const auto largest = std::max_element(peaks.begin(), peaks.end(),
                                              [peak](const auto& x, const auto& y) { return x.of(peak) < y.of(peak); });
        out << "    " << c.label << " (" << c.unit << "):";
        for (std::size_t e = 0; e < peaks.size(); ++e) {
            out << (e ? ", " : " ") << b.elevations[e].name << ' ' << fixedDecimalsText(peaks[e].of(peak), c.decimals)
                << (&peaks[e] == &*largest ? "*" : "");
        }
        out << '\n';
    }
}

void writeBuildingText(std::ostream& out, const BuildingInputs& b)
{
    // Areas do add up over elevations, unlike peaks; two façades of 120 and 80 m² show as 200 m².
    double facade = 0.0;
    double floor = 0.0;
    for (const Elevation& e : b.elevations) {
        facade += e.facadeArea;
        floor += e.floorArea;
    }
    out << "Building of " << b.elevations.size() << (b.elevations.size() == 1 ? " elevation: " : " elevations: ")
        << totalText(facade) << " m² of façade serving " << totalText(floor) << " m² of floor\n";
    for (const Elevation& e : b.elevations) {
        out << "  " << elevationText(e) << ": façade " << totalText(e.facadeArea) << " m², floor "
            << totalText(e.floorArea) << " m²\n";
    }
}

void writePerElevationText(std::ostream& out, const FacadeDataset& d, const BuildingInputs& b,
                           const BuildingAssessment& a, const LifeView* life)
{
    const BuildingLayout layout(d);
    const PerElevationChoice& p = a.perElevation;
    out << "\nEach elevation's best that passes there, by " << inSentence(byLabel(d, b)) << ":\n";
    // Every elevation is listed, even after one where nothing passes, so the reader sees which one
    // prevents the totals.
    for (std::size_t e = 0; e < b.elevations.size(); ++e) {
        out << "  " << elevationText(b.elevations[e]) << ": "
            << (p.choices[e] ? resultEntry(*p.choices[e]) : std::string("no option passes")) << '\n';
    }
    // Without a choice on every elevation there is nothing to add up, so the appraisal and the
    // comparison below are left out too.
    if (!p.totals) {
        out << "  Totals: none, since no option passes at some elevation\n";
        return;
    }
    out << "  Totals: " << totalsText(layout, *p.totals, false) << '\n';
    if (life && life->appraised.perElevation)
        out << "  Whole life: " << lifeText(life->appraised.perElevation->building, life->appraised.notStated) << '\n';
    // The comparison names the first single system, the list being ordered best first. A
    // difference may therefore be set only when that list is not empty.
    if (p.differenceToBestSingle) {
        out << "  Against " << resultEntry(a.singleSystems.front().option)
            << " on every elevation: " << totalsText(layout, *p.differenceToBestSingle, true) << '\n';
    }
}

void writeText(std::ostream& out, const FacadeDataset& d, const BuildingInputs& b, const BuildingAssessment& a,
               const LifeView* life)
{
    const BuildingLayout layout(d);
    writeBuildingText(out, b);
    if (life)
        out << "\nWhole life: " << appraisalInputsText(life->inputs) << '\n';
    // The count is printed even when it is 0; the loop then adds nothing and the elevations' own
    // choices follow.
    out << "\nSystems that pass at every elevation, best first by " << inSentence(byLabel(d, b)) << ": "
        << a.singleSystems.size() << '\n';
    for (std::size_t i = 0; i < a.singleSystems.size(); ++i) {
        const SingleSystem& s = a.singleSystems[i];
        out << resultEntry(s.option) << " (" << d.optionName(s.option) << "): " << totalsText(layout, s.totals, false)
            << paybackText(s) << '\n';
        if (life)
            out << "    Whole life: " << lifeText(life->appraised.singleSystems[i].building, life->appraised.notStated)
                << '\n';
        writePeaksText(out, layout, b, s.peaks);
    }
    writePerElevationText(out, d, b, a, life);
    out << '\n' << PeakNote << '\n';
}

void write(std::ostream& out, const FacadeDataset& d, const Invocation& inv, const BuildingAssessment& a,
           const LifeView* life)
{
    // JSON alone gets the whole invocation, because it also writes the decision; text and CSV need
    // only the building's inputs. A new format needs a case here, or nothing is written for it.
    switch (inv.format) {
    case Format::Text: writeText(out, d, inv.building, a, life); break;
    case Format::Csv: writeCsvRows(out, d, inv.building, a, life); break;
    case Format::Json: writeJson(out, d, inv, a, life); break;
    }
}

}  // namespace

void writeBuilding(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    // Each elevation under its own brief, or the question's criteria.
    if (!inv.appraisal.asked) {
        // The briefs must already be resolved against the dataset when this is called, one for
        // each elevation. The null pointer tells the writers to leave out all whole-life output.
        write(out, dataset, inv, assessBuildingWithBriefs(dataset, inv.briefs, inv.building), nullptr);
        return;
    }
    // Kept in a named variable because the view below only refers to it.
    const AppraisedBuilding appraised =
        appraiseBuildingWithBriefs(dataset, inv.briefs, inv.building, inv.appraisal.inputs);
    const LifeView life{appraised, inv.appraisal.inputs};
    // The assessment is taken from the appraisal's own result and not computed again, so that both
    // list the same systems in the same order.
    write(out, dataset, inv, appraised.assessment, &life);
}

}  // namespace vitrana::cli
