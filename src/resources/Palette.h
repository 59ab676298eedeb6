#pragma once

#include "core/selection/Criteria.h"

#include <QColor>
#include <QPen>

#include <array>

namespace vitrana {

// The one colour of each charted figure, in the charts window, the summary
// reports and the user guide alike: heating a dark brick red, cooling a
// darker shade of the Okabe–Ito blue, solar gain an amber. Under simulated protanopia,
// deuteranopia and tritanopia these three stay well apart; they also differ
// by at least 15 in CIE lightness, so that a greyscale print tells them
// apart, and each keeps at least 3:1 against white. The daylight factor and
// cost each have a chart of their own, in a green and a purple.
inline QColor figureColour(CriterionId figure)
{
    switch (figure) {
    case CriterionId::PeakHeating:
    case CriterionId::AnnualHeating: return {112, 22, 0};
    case CriterionId::PeakCooling:
    case CriterionId::AnnualCooling: return {0, 100, 160};
    case CriterionId::PeakSolar: return {188, 136, 0};
    case CriterionId::DaylightFactor: return {0, 122, 61};
    case CriterionId::AnnualTotal:
    case CriterionId::Cost:
    case CriterionId::CostIndex:
    case CriterionId::LifeCycleCost: break;
    case CriterionId::WholeLifeCarbon: return {90, 90, 90};
    }
    return {112, 48, 160};
}

// The parts of a system's carbon over its life, A1–A3, B4, B6 and C, then
// of its life-cycle cost, capital, replacements and running with upkeep:
// in the Building window's Whole life page and the decision record alike.
// Okabe and Ito's hues: what is built the blues, what is burnt the
// vermilion, end of life the grey; the cost's parts purple, amber, green.
// Neighbours differ by at least 20 in CIE lightness, so a greyscale print
// tells them apart.
inline QColor lifeCarbonColour(int module)
{
    static constexpr std::array<QRgb, 4> Modules = {0x0072b2, 0x56b4e9, 0xd55e00, 0x6e6e6e};
    return QColor::fromRgb(Modules[std::size_t(module) % Modules.size()]);
}

inline QColor lifeCostColour(int part)
{
    static constexpr std::array<QRgb, 3> Parts = {0x8e4f9e, 0xe69f00, 0x009e73};
    return QColor::fromRgb(Parts[std::size_t(part) % Parts.size()]);
}

// Okabe and Ito's palette for the options of a comparison (up to eight),
// in the Compare window, its charts and the decision record alike: on a
// light ground as Okabe and Ito give it, its yellow darkened to keep 3:1
// against white; on a dark ground each mixed halfway with white, and black
// turned to light grey, so that every line stands out.
inline QColor optionColour(qsizetype place, bool dark = false)
{
    static constexpr std::array<QRgb, 8> OkabeIto = {0x0072b2, 0xd55e00, 0x009e73, 0xcc79a7,
                                                     0xe69f00, 0x56b4e9, 0x000000, 0x8f7f00};
    const QColor colour = QColor::fromRgb(OkabeIto[std::size_t(place) % OkabeIto.size()]);
    if (!dark)
        return colour;
    if (colour.lightness() == 0)
        return {225, 225, 225};
    return QColor((colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2);
}

// The dash pattern of the option in that place among its neighbours, so
// that lines of similar colour still differ in greyscale and to
// colour-blind eyes.
inline Qt::PenStyle optionLine(qsizetype place)
{
    static constexpr std::array<Qt::PenStyle, 4> Dashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    return Dashes[std::size_t(place) % Dashes.size()];
}

// The pen of the option in that place in the windows' charts.
inline QPen optionPen(int place, bool dark)
{
    QPen pen(optionColour(place, dark), 2.5);
    pen.setStyle(optionLine(place));
    return pen;
}

}  // namespace vitrana
