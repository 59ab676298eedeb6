#pragma once

#include "Criteria.h"

#include <QColor>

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

}  // namespace vitrana
