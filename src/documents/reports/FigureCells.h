#pragma once

#include "core/selection/Criteria.h"

#include <QColor>
#include <QString>

#include <vector>

namespace vitrana::documents {

// "Peak heating (W/m² floor area)".
QString headingWithUnit(const Criterion& kind, const FacadeDataset& dataset);

// The figures the documents tabulate for every option at each orientation:
// peak heating, peak cooling, peak solar gain, annual heating, annual
// cooling.
std::vector<Criterion> orientationFigures(const FacadeDataset& dataset);
// Those that do not depend on orientation: daylight factor, façade cost,
// cost index.
std::vector<Criterion> optionFigures(const FacadeDataset& dataset);

// 1 for the best of the dataset's options; options with equal figures share a rank.
int rankOf(const FacadeDataset& dataset, const Criterion& kind, int option, int orientation);

// The lowest and highest figure of the kind over the dataset's options.
struct FigureRange {
    double low = 0.0;
    double high = 0.0;
};
FigureRange figureRange(const FacadeDataset& dataset, const Criterion& kind, int orientation);

// The colour scale's shade of the figure: lightest for the best
// option at that orientation, darkest for the worst.
QColor shadeFor(const FacadeDataset& dataset, const Criterion& kind, int option, int orientation);

// The figure as the program shows it: whole values without decimals.
QString figureText(double value);
// The figure with a fixed number of decimals, for columns aligned on the point.
QString fixedText(double value, int decimals);

// The fewest decimals, no fewer than `fewest` and at most 6, that write
// each value as the command line does (rounded to 15 significant digits):
// a dataset file's figures may carry more than the catalogue's decimals.
int decimalsShowing(const QList<double>& values, int fewest);

// The decimals the documents' tables give a criterion's figures: the
// catalogue's for a built-in criterion; for one of the file's own, enough
// to show each of its figures as the file gives it (see decimalsShowing).
int columnDecimals(const FacadeDataset& dataset, const Criterion& kind);

// Columns of these widths (points), in order, split into groups that each
// fit the room: one table per group. A column wider than the room is a
// group of its own.
QList<QList<qsizetype>> columnGroups(const QList<double>& widths, double room);

// The option's shading device as its name gives it, or "None".
QString shadingDevice(const FacadeDataset& dataset, int option);
// The text of the option's glazing type entry, without trailing blanks.
QString glazingTypeText(const FacadeDataset& dataset, int option);

}  // namespace vitrana::documents
