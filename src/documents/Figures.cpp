#include "Figures.h"

#include "Catalogue.h"
#include "NumberText.h"

#include <algorithm>

namespace vitrana::documents {

const std::array<FigureKind, 5>& orientationFigures()
{
    static const std::array<FigureKind, 5> kinds = {{
        {QStringLiteral("Peak heating"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakHeating(i, o); }},
        {QStringLiteral("Peak cooling"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakCooling(i, o); }},
        {QStringLiteral("Peak solar gain"), QStringLiteral("W/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.PeakSolar(i, o); }},
        {QStringLiteral("Annual heating"), QStringLiteral("kWh/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.AnnualHeating(i, o); }},
        {QStringLiteral("Annual cooling"), QStringLiteral("kWh/m² floor area"), true, true,
         [](const FacadeDataset& d, int i, int o) { return d.AnnualCooling(i, o); }},
    }};
    return kinds;
}

const std::array<FigureKind, 3>& optionFigures()
{
    static const std::array<FigureKind, 3> kinds = {{
        {QStringLiteral("Daylight factor"), QStringLiteral("%"), false, false,
         [](const FacadeDataset& d, int i, int) { return d.DaylightFactors(i); }},
        {QStringLiteral("Cost"), QStringLiteral("£/m² façade area"), true, false,
         [](const FacadeDataset& d, int i, int) { return static_cast<double>(d.FacCost(i)); }},
        {QStringLiteral("Cost index"), QStringLiteral("base 100 = option 5"), true, false,
         [](const FacadeDataset& d, int i, int) { return static_cast<double>(d.CostIndex(i)); }},
    }};
    return kinds;
}

int rankOf(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation)
{
    const double own = kind.read(dataset, option, orientation);
    int better = 0;
    for (int other = 1; other <= OptionCount; ++other) {
        const double value = kind.read(dataset, other, orientation);
        better += (kind.lowerIsBetter ? value < own : value > own) ? 1 : 0;
    }
    return better + 1;
}

QColor shadeFor(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation)
{
    double best = kind.read(dataset, 1, orientation);
    double worst = best;
    for (int other = 1; other <= OptionCount; ++other) {
        const double value = kind.read(dataset, other, orientation);
        best = kind.lowerIsBetter ? std::min(best, value) : std::max(best, value);
        worst = kind.lowerIsBetter ? std::max(worst, value) : std::min(worst, value);
    }
    const double t = best == worst ? 0.0 : (kind.read(dataset, option, orientation) - best) / (worst - best);
    // Pale green (best) to pale yellow to pale red (worst).
    const QColor green(198, 239, 206), yellow(255, 243, 190), red(248, 203, 203);
    const auto mix = [](const QColor& a, const QColor& b, double f) {
        return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                                static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                                static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
    };
    return t < 0.5 ? mix(green, yellow, t * 2) : mix(yellow, red, (t - 0.5) * 2);
}

QString figureText(double value) { return QString::fromStdString(numberToText(value)); }

QString shadingDevice(int option)
{
    if (catalogueEntry(option).shading != WithShading)
        return QStringLiteral("None");
    const QString name = QString::fromUtf8(catalogueEntry(option).name);
    const qsizetype split = name.lastIndexOf(QStringLiteral("; "));
    return split < 0 ? QStringLiteral("Shading device") : name.mid(split + 2);
}

QString glazingTypeText(int option)
{
    const std::string_view entry =
        GlazingTypeEntries.at(static_cast<std::size_t>(catalogueEntry(option).glazingType - 1));
    return QString::fromUtf8(entry).trimmed();
}

}  // namespace vitrana::documents
