/*
 * Puts weights, and the stretch over which an option keeps first place, into words for the user.
 * Weights go out as text that reads back exactly, while the ends of a stretch are rounded to four
 * significant digits. The long and the short wording share the same bounds and name options
 * through the caller's function, so the text fits whatever is being ranked.
 */
#include "analysis/ranking/StretchText.h"

#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"

#include <QStringList>

namespace vitrana {
namespace {

// Where a weight's stretch ends, to four digits.
QString boundText(double weight) { return QString::number(weight, 'g', 4); }

// An empty high means the stretch has no upper end.
QString highText(const StabilityInterval& s) { return s.high ? boundText(*s.high) : QStringLiteral("any height"); }

}  // namespace

QString weightText(double weight) { return QString::fromStdString(shortestNumberText(weight)); }

QString weightsText(const FacadeDataset& d, const CriterionWeights& weights)
{
    QStringList parts;
    for (const CriterionWeight& w : weights)
        parts << QString::fromUtf8(criterionIn(d, w.id).label) + QLatin1Char(' ') + weightText(w.weight);
    return parts.join(QStringLiteral(", "));
}

QString optionEntry(int option) { return QString::fromStdString(resultEntry(option)); }

QString stretchText(const StabilityInterval& s, int first, const EntryText& entry)
{
    QString text = QStringLiteral("%1 stays first while this weight is from %2 to %3")
                       .arg(entry(first), boundText(s.low), highText(s));
    // Either neighbour may be missing; its clause is then left out and the full stop still closes
    // the sentence.
    if (s.below)
        text += QStringLiteral("; below, %1 comes first").arg(entry(*s.below));
    if (s.above)
        text += QStringLiteral("; above, %1 comes first").arg(entry(*s.above));
    return text + QLatin1Char('.');
}

QString stretchWords(const StabilityInterval& s, int first, const EntryText& entry)
{
    return QStringLiteral("%1 first from %2 to %3").arg(entry(first), boundText(s.low), highText(s));
}

}  // namespace vitrana
