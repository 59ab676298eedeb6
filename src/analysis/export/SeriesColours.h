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
    case CriterionId::CostIndex: break;
    }
    return {112, 48, 160};
}

// The line of the option in place `index` of a comparison (up to eight):
// colours after Okabe and Ito, lighter on a dark ground, and each with a
// dash pattern of its own among neighbours, so that lines of similar colour
// still differ in greyscale and to colour-blind eyes.
inline QPen optionPen(int index, bool dark)
{
    static constexpr std::array<std::array<int, 3>, 8> OnLight = {{{0, 114, 178},
                                                                   {213, 94, 0},
                                                                   {0, 140, 100},
                                                                   {180, 90, 150},
                                                                   {200, 140, 0},
                                                                   {60, 60, 60},
                                                                   {70, 160, 220},
                                                                   {140, 86, 75}}};
    static constexpr std::array<std::array<int, 3>, 8> OnDark = {{{90, 170, 240},
                                                                  {240, 130, 60},
                                                                  {40, 200, 150},
                                                                  {225, 150, 200},
                                                                  {240, 200, 60},
                                                                  {225, 225, 225},
                                                                  {140, 210, 250},
                                                                  {210, 150, 130}}};
    static constexpr std::array<Qt::PenStyle, 4> Dashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    const std::size_t place = static_cast<std::size_t>(index) % OnLight.size();
    const std::array<int, 3>& rgb = dark ? OnDark[place] : OnLight[place];
    QPen pen(QColor(rgb[0], rgb[1], rgb[2]), 2.5);
    pen.setStyle(Dashes[place % Dashes.size()]);
    return pen;
}

}  // namespace vitrana
