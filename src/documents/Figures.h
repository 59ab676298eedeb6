#pragma once

#include "FacadeDataset.h"

#include <QColor>
#include <QString>

#include <array>

namespace vitrana::documents {

// A figure the documents tabulate for every option: its heading, unit,
// whether lower is better, how to read it (orientation 0 for figures that do
// not depend on it) and the decimals it is printed with.
struct FigureKind {
    QString heading;
    QString unit;
    bool lowerIsBetter;
    bool byOrientation;
    double (*read)(const FacadeDataset& dataset, int option, int orientation);
    int decimals;
};

// "Peak heating (W/m² floor area)".
QString headingWithUnit(const FigureKind& kind);

// Peak heating, peak cooling, peak solar, annual heating, annual cooling.
const std::array<FigureKind, 5>& orientationFigures();
// Daylight factor, façade cost, cost index.
const std::array<FigureKind, 3>& optionFigures();

// 1 for the best of the 37 options; options with equal figures share a rank.
int rankOf(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation);

// The lowest and highest figure of the kind over the 37 options.
struct FigureRange {
    double low = 0.0;
    double high = 0.0;
};
FigureRange figureRange(const FacadeDataset& dataset, const FigureKind& kind, int orientation);

// The colour scale's shade of the figure: lightest for the best of the 37
// options at that orientation, darkest for the worst.
QColor shadeFor(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation);

// The figure as the program shows it: whole values without decimals.
QString figureText(double value);
// The figure with a fixed number of decimals, for columns aligned on the point.
QString fixedText(double value, int decimals);

// The option's shading device as its name gives it, or "None".
QString shadingDevice(int option);
// The text of the option's glazing type entry, without trailing blanks.
QString glazingTypeText(int option);

}  // namespace vitrana::documents
