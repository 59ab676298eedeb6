/*
 * Turns comparison results into the wording and small pictures that the table, the charts and the
 * summary line show. The functions keep no state: each works from its arguments, so the same input
 * gives the same text wherever it is used. Figures and differences share one rounding, through
 * figureText(), so they agree in their decimals.
 */
#include "analysis/compare/CompareTexts.h"

#include "core/selection/NumberText.h"
#include "core/selection/Shortlist.h"
#include "gui/ShortlistAdding.h"
#include "resources/Palette.h"

#include <QPainter>

namespace vitrana::compare {

QString figureText(const Criterion& criterion, double value) { return QString::number(value, 'f', criterion.decimals); }

QString differenceText(const Criterion& criterion, double difference)
{
    const QString text = figureText(criterion, difference);
    // The plus sign depends on the rounded text as well as the value: with two decimals 0.25 gives
    // "+0.25", but 0.004 rounds to "0.00", the text of zero, and gets no sign.
    return difference > 0.0 && text != figureText(criterion, 0.0) ? u'+' + text : text;
}

QString ruleText(const Bound& rule)
{
    return (rule.limit == Limit::AtMost ? QStringLiteral("at most ") : QStringLiteral("at least "))
           + QString::fromStdString(numberToText(rule.threshold));
}

QString glazingText(const FacadeDataset& dataset, int option)
{
    // Asked first, so that a dataset without glazing types gives a plain statement instead of a
    // name.
    if (!dataset.holds(BuiltInFigure::GlazingType))
        return QStringLiteral("not in this dataset");
    return QString::fromStdString(dataset.glazingTypeName(option)).trimmed();
}

QString shadingText(const FacadeDataset& dataset, int option)
{
    if (!dataset.holds(BuiltInFigure::Shading))
        return QStringLiteral("not in this dataset");
    return dataset.GlzShding(option) == WithShading ? QStringLiteral("with a shading device")
                                                    : QStringLiteral("without");
}

QString criterionName(FilterCriterion criterion)
{
    switch (criterion) {
    case FilterCriterion::GlazingType: return QStringLiteral("glazing type");
    case FilterCriterion::Shading: return QStringLiteral("shading");
    // The criteria other than the two above are named after their figure's label, in lower case to
    // sit inside a sentence.
    default: return QString::fromUtf8(criterionFigure(criterion).label).toLower();
    }
}

// What an option fails of the main window's criteria, for the criteria row.
QString criteriaVerdict(const ShortlistComparison& comparison, std::size_t place)
{
    if (comparison.passes[place])
        return QStringLiteral("passes");
    QStringList failed;
    for (const ComparedCriterion& row : comparison.criteria) {
        // A shortfall with a value is a failed threshold. These come first, and the failures that
        // have no figure in the table follow, as in "fails: ..., glazing type, shading".
        if (row.shortfalls[place])
            failed << QString::fromUtf8(row.criterion.label).toLower();
    }
    for (FilterCriterion other : comparison.otherFailures[place])
        failed << criterionName(other);
    return QStringLiteral("fails: ") + failed.join(QStringLiteral(", "));
}

// A short line in the pen of an option's place: the key to the charts.
QPixmap lineSample(int place, bool dark, qreal ratio)
{
    const QSize size(32, 12);
    // The pixmap is made in device pixels but drawn in logical ones: at a ratio of 2 it is 64 by
    // 24 pixels, and the line still runs from 2 to 30 at height 6.
    QPixmap sample(size * ratio);
    sample.setDevicePixelRatio(ratio);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(optionPen(place, dark));
    painter.drawLine(QPointF(2, size.height() / 2.0), QPointF(size.width() - 2, size.height() / 2.0));
    return sample;
}

// The criteria that vary with orientation and rank options: one chart each.
std::vector<Criterion> orientationCriteria(const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria = rankingCriteria(criteriaInUse(dataset));
    std::erase_if(criteria, [](const Criterion& c) { return !c.byOrientation; });
    return criteria;
}

QString summaryText(const ShortlistComparison& comparison, const FacadeDataset& dataset)
{
    // Below the minimum there is nothing to set side by side, so the text explains how to add
    // options instead.
    if (comparison.options.size() < std::size_t(Shortlist::MinCompared))
        return QStringLiteral("The shortlist holds %1 of the two to eight options to compare. Pick an option above "
                              "and press Add, or select one in the main window's list or the trade-offs table and "
                              "press Ctrl+D.")
            .arg(comparison.options.size());
    const auto passing = std::ranges::count(comparison.passes, true);
    // Chained arg() calls fill the lowest marker left, so their order must follow the numbers in
    // the text.
    return QStringLiteral("%1: %2 options side by side; differences are to %3, the benchmark, and ★ marks the best "
                          "of the shortlist. %4 of them %5 the main window's criteria.")
        .arg(QString::fromUtf8(orientationName(comparison.orientation)))
        .arg(comparison.options.size())
        .arg(optionCaption(dataset.benchmarkOption()))
        .arg(passing)
        .arg(passing == 1 ? QStringLiteral("passes") : QStringLiteral("pass"));
}

}  // namespace vitrana::compare
