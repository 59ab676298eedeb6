/*
 * Describes the figures that the documents tabulate and turns their values into ranks, shades and
 * text. Each FigureKind carries its own read function, so rankOf, figureRange and shadeFor handle
 * a figure without knowing which dataset accessor supplies it. shadeFor builds on figureRange; the
 * text helpers at the end take plain values or look an option up in the catalogue.
 */
#include "Figures.h"

#include "Catalogue.h"
#include "ColourScale.h"
#include "NumberText.h"

#include <algorithm>

namespace vitrana::documents {

const std::array<FigureKind, 5>& orientationFigures()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // FigureKind.
    static const std::array<FigureKind, 5> kinds = {{
        {QStringLiteral("Peak heating"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakHeating(i, o); }, 1},
        {QStringLiteral("Peak cooling"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakCooling(i, o); }, 1},
        {QStringLiteral("Peak solar gain"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakSolar(i, o); }, 1},
        {QStringLiteral("Annual heating"), QStringLiteral("kWh/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.AnnualHeating(i, o); }, 1},
        {QStringLiteral("Annual cooling"), QStringLiteral("kWh/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.AnnualCooling(i, o); }, 1},
    }};
    return kinds;
}

const std::array<FigureKind, 3>& optionFigures()
{
    static const std::array<FigureKind, 3> kinds = {{
        {QStringLiteral("Daylight factor"), QStringLiteral("%"), false, false,
         [](const FacadeDataset& d, int i, int) { return d.DaylightFactors(i); }, 2},
        {QStringLiteral("Façade cost"), QStringLiteral("£/m² façade area"), true, false,
         [](const FacadeDataset& d, int i, int) { return static_cast<double>(d.FacCost(i)); }, 0},
        {QStringLiteral("Cost index"), QStringLiteral("option 5 = 100"), true, false,
         [](const FacadeDataset& d, int i, int) { return static_cast<double>(d.CostIndex(i)); }, 0},
    }};
    return kinds;
}

int rankOf(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation)
{
    const double own = kind.read(dataset, option, orientation);
    int better = 0;
    // The option also meets itself here, which adds nothing because the comparison is strict. With
    // lower better, figures 10, 12, 12 and 15 rank 1, 2, 2 and 4.
    for (int other = 1; other <= OptionCount; ++other) {
        const double value = kind.read(dataset, other, orientation);
        better += (kind.lowerIsBetter ? value < own : value > own) ? 1 : 0;
    }
    return better + 1;
}

FigureRange figureRange(const FacadeDataset& dataset, const FigureKind& kind, int orientation)
{
    // Seeding both ends with option 1 instead of zero keeps a value that no option has out of the
    // range.
    FigureRange range{kind.read(dataset, 1, orientation), kind.read(dataset, 1, orientation)};
    for (int option = 2; option <= OptionCount; ++option) {
        const double value = kind.read(dataset, option, orientation);
        range.low = std::min(range.low, value);
        range.high = std::max(range.high, value);
    }
    return range;
}

QColor shadeFor(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation)
{
    const FigureRange range = figureRange(dataset, kind, orientation);
    const double best = kind.lowerIsBetter ? range.low : range.high;
    const double worst = kind.lowerIsBetter ? range.high : range.low;
    // Runs from 0 at the best figure to 1 at the worst, whichever direction is better: with best 5
    // and worst 1, a figure of 4 gives (4 - 5) / (1 - 5) = 0.25. Equal ends are caught first, as
    // they would divide by zero.
    const double t = best == worst ? 0.0 : (kind.read(dataset, option, orientation) - best) / (worst - best);
    return scaleColour(t);
}

QString headingWithUnit(const FigureKind& kind) { return QStringLiteral("%1 (%2)").arg(kind.heading, kind.unit); }

QString figureText(double value) { return QString::fromStdString(numberToText(value)); }

QString fixedText(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString shadingDevice(int option)
{
    if (catalogueEntry(option).shading != WithShading)
        return QStringLiteral("None");
    const QString name = QString::fromUtf8(catalogueEntry(option).name);
    // Only the text after the last "; " names the device, hence the step of 2 past the separator;
    // a name without one gets the general wording.
    const qsizetype split = name.lastIndexOf(QStringLiteral("; "));
    return split < 0 ? QStringLiteral("Shading device") : name.mid(split + 2);
}

QString glazingTypeText(int option)
{
    // Glazing types count from 1 and the entries from 0; at() throws for a type outside the table.
    const std::string_view entry =
        GlazingTypeEntries.at(static_cast<std::size_t>(catalogueEntry(option).glazingType - 1));
    return QString::fromUtf8(entry).trimmed();
}

}  // namespace vitrana::documents
