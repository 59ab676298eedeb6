#pragma once

#include "FacadeDataset.h"

#include <QColor>
#include <QString>

#include <array>

namespace vitrana::documents {

// A figure the documents tabulate for every option: its heading, unit,
// whether lower is better, and how to read it (orientation 0 for figures
// that do not depend on it).
struct FigureKind {
    QString heading;
    QString unit;
    bool lowerIsBetter;
    bool byOrientation;
    double (*read)(const FacadeDataset& dataset, int option, int orientation);
};

// Peak heating, peak cooling, peak solar, annual heating, annual cooling.
const std::array<FigureKind, 5>& orientationFigures();
// Daylight factor, façade cost, cost index.
const std::array<FigureKind, 3>& optionFigures();

// 1 for the best of the 37 options; options with equal figures share a rank.
int rankOf(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation);

// A pale shade from green (best of the 37) through yellow to red (worst).
QColor shadeFor(const FacadeDataset& dataset, const FigureKind& kind, int option, int orientation);

QString figureText(double value);

// The option's shading device as its name gives it, or "None".
QString shadingDevice(int option);
// The text of the option's glazing type entry, without trailing blanks.
QString glazingTypeText(int option);

}  // namespace vitrana::documents
