#include "PlainFilter.h"

#include "core/dataset/BuiltInCatalogue.h"
#include "core/dataset/BuiltInFigures.h"
#include "core/selection/LeadingNumber.h"
#include "gui/main/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace vitrana {
namespace {

constexpr std::array<const char*, 8> Compass = {"North", "North East", "East", "South East",
                                                "South", "South West", "West", "North West"};

// The threshold of a ticked box, or nothing.
std::optional<double> limit(const QCheckBox* tick, const QLineEdit* box)
{
    if (!tick->isChecked())
        return std::nullopt;
    return readLeadingNumber(box->text().toStdString());
}

bool above(double value, const std::optional<double>& maximum) { return maximum && value > *maximum; }

}  // namespace

std::optional<QStringList> plainlyPassing(const MainWindow& f)
{
    const std::optional<double> heating = limit(f.Chkbox_PeakHeating, f.TxtBox_PeakHeatingLoad);
    const std::optional<double> cooling = limit(f.ChkBox_PeakCooling, f.TxtBox_PeakCoolingLoad);
    const std::optional<double> solar = limit(f.ChkBox_PeakSolar, f.TxtBox_PeakSolar);
    const std::optional<double> daylight = limit(f.ChkBox_DF, f.TxtBox_DF);
    const std::optional<double> cost = limit(f.ChkBox_Cost, f.TxtBox_Cost);
    std::size_t column = Compass.size();
    for (std::size_t i = 0; i < Compass.size(); ++i) {
        if (f.Combo_Orientation->currentText() == QString::fromUtf8(Compass[i]))
            column = i;
    }
    const bool needsOrientation = heating || cooling || solar;
    if (needsOrientation && column == Compass.size())
        return std::nullopt;
    QStringList entries;
    for (std::size_t line = 0; line < catalogue().size(); ++line) {
        const CatalogueEntry& entry = catalogue()[line];
        bool passes = !(daylight && entry.daylightFactor < *daylight) && !above(entry.cost, cost);
        if (needsOrientation) {
            passes = passes && !above(peakHeatingFigures()[line][column], heating)
                     && !above(peakCoolingFigures()[line][column], cooling)
                     && !above(peakSolarFigures()[line][column], solar);
        }
        if (f.ChkBox_Glz_Type->isChecked())
            passes = passes && entry.glazingType == f.Select_Glz_Type->currentIndex() + 1;
        if (f.ChkBox_Shading->isChecked())
            passes = passes && entry.shading == WithoutShading;
        if (passes)
            entries << QStringLiteral("Option %1").arg(line + 1);
    }
    return entries;
}

}  // namespace vitrana
