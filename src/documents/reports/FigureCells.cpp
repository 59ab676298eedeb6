/*
 * Works out what the documents' tables show for a figure: its rank, shade, decimals, text and
 * heading, and how columns are shared out over tables. Ranks, ranges and shades are read afresh
 * from the dataset at each call, each by a pass over all its options, and nothing is kept between
 * calls. Rank and shade both take their direction from lowerIsBetter, so a rank of 1 goes with the
 * lightest shade.
 */
#include "documents/reports/FigureCells.h"

#include "core/selection/NumberText.h"
#include "documents/pdf/ColourScale.h"

#include <algorithm>

namespace vitrana::documents {

std::vector<Criterion> orientationFigures(const FacadeDataset& dataset) { return storedCriteria(dataset, true); }

std::vector<Criterion> optionFigures(const FacadeDataset& dataset) { return storedCriteria(dataset, false); }

int rankOf(const FacadeDataset& dataset, const Criterion& kind, int option, int orientation)
{
    const double own = kind.valueOf(dataset, option, orientation);
    int better = 0;
    for (int other : dataset.optionNumbers()) {
        const double value = kind.valueOf(dataset, other, orientation);
        // Only strictly better figures count, so ties share a rank and the ranks after them are
        // skipped: with lower better, 10, 10 and 12 rank 1, 1 and 3.
        better += (kind.lowerIsBetter() ? value < own : value > own) ? 1 : 0;
    }
    return better + 1;
}

FigureRange figureRange(const FacadeDataset& dataset, const Criterion& kind, int orientation)
{
    // The range starts from a real figure, because starting from the struct's zeros would hold the
    // low of positive figures at 0. The dataset must have at least one option for front().
    const int first = dataset.optionNumbers().front();
    FigureRange range{kind.valueOf(dataset, first, orientation), kind.valueOf(dataset, first, orientation)};
    for (int option : dataset.optionNumbers()) {
        const double value = kind.valueOf(dataset, option, orientation);
        range.low = std::min(range.low, value);
        range.high = std::max(range.high, value);
    }
    return range;
}

QColor shadeFor(const FacadeDataset& dataset, const Criterion& kind, int option, int orientation)
{
    const FigureRange range = figureRange(dataset, kind, orientation);
    const double best = kind.lowerIsBetter() ? range.low : range.high;
    const double worst = kind.lowerIsBetter() ? range.high : range.low;
    // Runs from 0 at the best to 1 at the worst: with lower better and a range of 40 to 60, a
    // figure of 45 gives 5 / 20 = 0.25. With higher better both differences change sign and the
    // quotient stays within 0 to 1. Equal figures take 0, which avoids dividing by zero.
    const double t = best == worst ? 0.0 : (kind.valueOf(dataset, option, orientation) - best) / (worst - best);
    return scaleColour(t);
}

QString headingWithUnit(const Criterion& kind, const FacadeDataset& dataset)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kind.label),
                                         QString::fromStdString(criterionUnit(kind, dataset)));
}

QString figureText(double value) { return QString::fromStdString(numberToText(value)); }

QString fixedText(double value, int decimals) { return QString::number(value, 'f', decimals); }

int decimalsShowing(const QList<double>& values, int fewest)
{
    constexpr int Most = 6;
    const auto shownExactly = [&](int decimals) {
        // The written text is read back and compared with the rounded figure: 12.25 fails with 0
        // and 1 decimals and passes with 2.
        return std::ranges::all_of(
            values, [&](double value) { return fixedText(value, decimals).toDouble() == roundedFigure(value); });
    };
    int decimals = std::max(fewest, 0);
    // The search ends at Most even if a value is still not shown exactly. A larger `fewest` is
    // returned unchanged, and so is any non-negative `fewest` when there are no values.
    while (decimals < Most && !shownExactly(decimals))
        ++decimals;
    return decimals;
}

int columnDecimals(const FacadeDataset& dataset, const Criterion& kind)
{
    if (!kind.isOwn())
        return kind.decimals;
    QList<double> values;
    // Every orientation is included, so a criterion keeps the same decimals in each orientation's
    // table.
    for (int option : dataset.optionNumbers()) {
        for (int o = 1; o <= OrientationCount; ++o)
            values << kind.valueOf(dataset, option, o);
    }
    return decimalsShowing(values, kind.decimals);
}

QList<QList<qsizetype>> columnGroups(const QList<double>& widths, double room)
{
    QList<QList<qsizetype>> groups;
    double filled = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        // The first column opens the first group, as last() needs one. With a room of 100, widths
        // 40, 50 and 30 give the groups {0, 1} and {2}, since 90 fits and 120 does not.
        if (groups.isEmpty() || filled + widths[i] > room) {
            groups.append(QList<qsizetype>());
            filled = 0;
        }
        groups.last() << i;
        filled += widths[i];
    }
    return groups;
}

QString shadingDevice(const FacadeDataset& dataset, int option)
{
    if (dataset.GlzShding(option) != WithShading)
        return QStringLiteral("None");
    const QString name = QString::fromStdString(dataset.optionName(option));
    // The device is what follows the last "; " of the name, so earlier semicolons stay out of it;
    // the 2 skips the separator itself.
    const qsizetype split = name.lastIndexOf(QStringLiteral("; "));
    return split < 0 ? QStringLiteral("Shading device") : name.mid(split + 2);
}

QString glazingTypeText(const FacadeDataset& dataset, int option)
{
    return QString::fromStdString(dataset.glazingTypeName(option));
}

}  // namespace vitrana::documents
