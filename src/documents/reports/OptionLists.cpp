/*
 * Builds the sentences that name options by number. optionsWhere collects the numbers that pass a
 * test, runTexts shortens consecutive ones to ranges, and joinedWithAnd and optionsText make a
 * phrase of them, which the shading and cost sentences then fit with a matching verb. The ranges
 * rely on the numbers being in ascending order, which optionsWhere takes from the dataset.
 */
#include "documents/reports/OptionLists.h"

#include "documents/reports/FigureCells.h"

#include <QStringList>

namespace vitrana::documents {
namespace {

// Three or more numbers in a row read better as a range.
constexpr qsizetype ShortestRange = 3;

// Only the first character changes, and an empty text stays empty.
QString capitalised(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

// "1 to 3", "5", "6": each run of consecutive numbers as one item or as its numbers.
QStringList runTexts(const QList<int>& options)
{
    QStringList items;
    for (qsizetype first = 0; first < options.size();) {
        qsizetype last = first;
        // A run goes on only while the next number is exactly one higher; a gap or a repeated
        // number ends it.
        while (last + 1 < options.size() && options[last + 1] == options[last] + 1)
            ++last;
        if (last - first + 1 >= ShortestRange) {
            items << QStringLiteral("%1 to %2").arg(options[first]).arg(options[last]);
        } else {
            // A run of two is added as two separate items, so that it can read "1 and 2" when
            // joined.
            for (qsizetype i = first; i <= last; ++i)
                items << QString::number(options[i]);
        }
        first = last + 1;
    }
    return items;
}

// "1, 2 and 3".
QString joinedWithAnd(const QStringList& items)
{
    // value(0) gives the only item, or an empty text for an empty list, where last() would have
    // nothing to return.
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// Finds the extreme cost in one pass, then collects every option that has it: costs of 400, 400
// and 815 give the first two options as the lowest.
CostExtreme costExtreme(const FacadeDataset& d, bool lowest)
{
    const QList<int> all = optionsWhere(d, [](int) { return true; });
    int extreme = all.value(0);
    for (int option : all) {
        // The strict comparison keeps the first of several equal options, and the index returned
        // is that option's.
        if (lowest ? d.FacCost(option) < d.FacCost(extreme) : d.FacCost(option) > d.FacCost(extreme))
            extreme = option;
    }
    const double cost = d.FacCost(extreme);
    // Exact equality is enough here, because the cost compared with was read from the same dataset
    // by the same call.
    return {optionsWhere(d, [&](int option) { return d.FacCost(option) == cost; }), cost,
            static_cast<double>(d.CostIndex(extreme))};
}

// "the other 21 options have none", or nothing when every option has one.
QString othersWithout(qsizetype others)
{
    // The text starts with its own semicolon and has no full stop, as it goes just before the one
    // that ends shadingSentence.
    if (others == 0)
        return {};
    if (others == 1)
        return QStringLiteral("; the other option has none");
    return QStringLiteral("; the other %1 options have none").arg(others);
}

}  // namespace

QList<int> optionsWhere(const FacadeDataset& dataset, const std::function<bool(int option)>& test)
{
    QList<int> options;
    for (int option : dataset.optionNumbers()) {
        if (test(option))
            options << option;
    }
    return options;
}

QString optionsText(const QList<int>& options)
{
    if (options.isEmpty())
        return QStringLiteral("no option");
    // The noun follows the count of options, not of items: 1, 2 and 3 make the single item "1 to
    // 3" but still read "options 1 to 3".
    return (options.size() == 1 ? QStringLiteral("option ") : QStringLiteral("options "))
           + joinedWithAnd(runTexts(options));
}

CostExtreme cheapestOptions(const FacadeDataset& dataset) { return costExtreme(dataset, true); }

CostExtreme dearestOptions(const FacadeDataset& dataset) { return costExtreme(dataset, false); }

QString shadingSentence(const QList<int>& shaded, int optionCount)
{
    if (shaded.isEmpty())
        return QStringLiteral("No option has a shading device.");
    // optionCount must count the whole dataset, shaded options included: 12 shaded of 37 leave
    // "the other 25 options".
    return QStringLiteral("%1 %2 a shading device (louvres, fins, overhangs or blinds, as their names say)%3.")
        .arg(capitalised(optionsText(shaded)), shaded.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"),
             othersWithout(optionCount - shaded.size()));
}

QString costExtremesSentence(const CostExtreme& cheapest, const CostExtreme& dearest)
{
    return QStringLiteral("%1 %2 the cheapest (%3, index %4); %5 the dearest (%6, index %7).")
        .arg(capitalised(optionsText(cheapest.options)),
             cheapest.options.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"), figureText(cheapest.cost),
             figureText(cheapest.index), optionsText(dearest.options), figureText(dearest.cost),
             figureText(dearest.index));
}

}  // namespace vitrana::documents
