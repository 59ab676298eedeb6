/*
 * Writes a life appraisal and its inputs in three forms: fields of a record, JSON text and
 * sentences for a reader. lifeFields and emptyLifeFields take their keys from the same list in the
 * same order, so records with and without an appraisal line up. The fields keep 15 significant
 * digits, while lifeText rounds to whole units. A figure without a value becomes an empty field,
 * or "never" for a payback in the text.
 */
#include "cli/AppraisalOutput.h"

#include "core/selection/NumberText.h"

#include <cmath>

namespace vitrana::cli {
namespace {

// A sum rounded to 15 significant digits; none when it ran out of range.
Field sumField(std::string_view key, double value)
{
    // Infinity and NaN cannot be written as JSON numbers, so such a sum is left empty.
    return std::isfinite(value) ? numberField(key, roundedFigure(value)) : emptyNumberField(key);
}

Field yearsField(std::string_view key, const std::optional<int>& years)
{
    // A payback that is not reached is left empty, as a 0 would read as paid back at once.
    return years ? numberField(key, *years) : emptyNumberField(key);
}

std::string jsonList(const std::vector<std::string>& texts)
{
    std::string list = "[";
    // The opening bracket is already in the list, so a size above 1 means an element stands before
    // this one and a comma is due.
    for (const std::string& text : texts)
        list += (list.size() > 1 ? ", " : "") + jsonString(text);
    return list + "]";
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator)
{
    std::string text;
    for (const std::string& t : texts)
        text += (text.empty() ? "" : std::string(separator)) + t;
    return text;
}

std::string factorJson(const CarbonFactor& factor)
{
    // A constant is written as a bare number and a path as a list of objects with year and factor,
    // so a reader of the JSON has to accept both.
    if (!factor.isPath())
        return shortestNumberText(factor.constant);
    std::string text = "[";
    for (const FactorPoint& p : factor.path)
        text +=
            (text.size() > 1 ? ", " : "") + jsonObject({numberField("year", p.year), numberField("factor", p.factor)});
    return text + "]";
}

// A figure of a text line: whole units, signed for a difference.
std::string amount(double value, bool withSign)
{
    std::string text = fixedDecimalsText(value, 0);
    // A rise gets its plus here, while a minus comes with the number: 12.4 gives "+12" and -12.4
    // gives "-12". A difference that rounds to "0" stays without a sign.
    return withSign && text.front() != '-' && text != "0" ? "+" + text : text;
}

std::string pounds(double value, bool withSign)
{
    std::string text = amount(value, withSign);
    // The sign is moved in front of the currency: "-250" becomes "-£250" and "+250" becomes
    // "+£250".
    const bool signedText = text.front() == '-' || text.front() == '+';
    return signedText ? text.substr(0, 1) + "£" + text.substr(1) : "£" + text;
}

std::string paybackText(const std::optional<int>& years)
{
    return years ? std::to_string(*years) + (*years == 1 ? " year" : " years") : std::string("never");
}

}  // namespace

Record lifeFields(const LifeAppraisal& a, const std::vector<std::string>& notStated, bool json)
{
    const LifeTotals& t = a.totals;
    // Keys are matched to values by position, so a key inserted into lifeFieldKeys shifts the
    // labels after it unless this list and its indexes change too.
    const std::vector<std::string_view>& k = lifeFieldKeys();
    return {sumField(k[0], t.a1a3),
            sumField(k[1], t.b4),
            sumField(k[2], t.b6),
            sumField(k[3], t.c),
            sumField(k[4], t.wholeLifeCarbon()),
            sumField(k[5], t.wholeLifeCarbonPerFloorArea()),
            sumField(k[6], t.lifeCycleCost()),
            sumField(k[7], a.deltaLifeCycleCost),
            sumField(k[8], a.deltaWholeLifeCarbon),
            yearsField(k[9], a.paybacks.discounted),
            yearsField(k[10], a.paybacks.carbon),
            json ? jsonValueField(k[11], jsonList(notStated)) : textField(k[11], joined(notStated, ";"))};
}

Record emptyLifeFields(bool json)
{
    Record record;
    // Outside JSON, not_stated is a text field in lifeFields, so it stays an empty text here and
    // the column keeps its kind.
    for (std::string_view key : lifeFieldKeys())
        record.push_back(json || key != "not_stated" ? emptyNumberField(key) : textField(key, ""));
    return record;
}

std::string appraisalInputsJson(const AppraisalInputs& inputs)
{
    return jsonObject(
        {numberField("period", inputs.period),
         inputs.discount.greenBook ? textField("discount", "green-book")
                                   : numberField("discount", inputs.discount.rate),
         numberField("escalation", inputs.escalation), numberField("service_life", inputs.serviceLife),
         jsonValueField("heat_carbon", factorJson(inputs.heatCarbon)),
         jsonValueField("cool_carbon", factorJson(inputs.coolCarbon)),
         inputs.startYear ? numberField("start_year", *inputs.startYear) : emptyNumberField("start_year")});
}

std::string appraisalInputsText(const AppraisalInputs& inputs)
{
    // The Green Book's rates are spelled out here and again in the help of --discount, so the two
    // wordings have to change together.
    const std::string discount =
        inputs.discount.greenBook ? std::string("the Green Book's rates (3.5 % to year 30, 3.0 % to 75, 2.5 % after)")
                                  : shortestNumberText(inputs.discount.rate * 100) + " % a year";
    return "Over " + std::to_string(inputs.period) + " years, discounted at " + discount + ", energy prices rising "
           + shortestNumberText(inputs.escalation * 100) + " % a year, a service life of "
           + shortestNumberText(inputs.serviceLife) + " years where the dataset gives none; heating "
           + carbonFactorText(inputs.heatCarbon) + ", cooling " + carbonFactorText(inputs.coolCarbon)
           + (inputs.startYear ? ", the path's years from " + std::to_string(*inputs.startYear) : std::string());
}

std::string lifeText(const LifeAppraisal& a, const std::vector<std::string>& notStated)
{
    const LifeTotals& t = a.totals;
    // Totals are shown plain and differences from the benchmark with a sign: 120 kg more reads
    // "+120 kgCO2e", £300 less reads "-£300".
    std::string text =
        "A1-A3 " + amount(t.a1a3, false) + ", B4 " + amount(t.b4, false) + ", B6 " + amount(t.b6, false) + ", C "
        + amount(t.c, false) + " kgCO2e; whole-life carbon " + amount(t.wholeLifeCarbon(), false) + " kgCO2e ("
        + amount(t.wholeLifeCarbonPerFloorArea(), false) + " per m² of floor); life-cycle cost "
        + pounds(t.lifeCycleCost(), false) + "; against the benchmark " + amount(a.deltaWholeLifeCarbon, true)
        + " kgCO2e, " + pounds(a.deltaLifeCycleCost, true) + "; payback discounted "
        + paybackText(a.paybacks.discounted) + ", carbon " + paybackText(a.paybacks.carbon);
    // Naming the figures that were missing lets a reader tell a stated 0 from one that fills a
    // gap.
    if (!notStated.empty())
        text += " (taken as 0: " + joined(notStated, ", ") + ")";
    return text;
}

}  // namespace vitrana::cli
