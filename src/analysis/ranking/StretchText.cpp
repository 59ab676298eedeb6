#include "analysis/ranking/StretchText.h"

#include "core/selection/OptionFilter.h"

namespace vitrana {
namespace {

QString entry(int option) { return QString::fromStdString(resultEntry(option)); }

// Where a weight's stretch ends, to four digits.
QString boundText(double weight) { return QString::number(weight, 'g', 4); }

QString highText(const StabilityInterval& s) { return s.high ? boundText(*s.high) : QStringLiteral("any height"); }

}  // namespace

QString stretchText(const StabilityInterval& s, int first)
{
    QString text = QStringLiteral("%1 stays first while this weight is from %2 to %3")
                       .arg(entry(first), boundText(s.low), highText(s));
    if (s.below)
        text += QStringLiteral("; below, %1 comes first").arg(entry(*s.below));
    if (s.above)
        text += QStringLiteral("; above, %1 comes first").arg(entry(*s.above));
    return text + QLatin1Char('.');
}

QString stretchWords(const StabilityInterval& s, int first)
{
    return QStringLiteral("%1 first from %2 to %3").arg(entry(first), boundText(s.low), highText(s));
}

}  // namespace vitrana
