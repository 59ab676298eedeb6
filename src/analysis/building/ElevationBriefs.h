#pragma once

#include "core/selection/BuildingInputs.h"
#include "core/selection/FilterInputs.h"

#include <QString>

#include <optional>

namespace vitrana {

class ProjectModel;

namespace building {

// The brief an elevation starts from when given one of its own: the main
// window's question (ticks, threshold texts, glazing type by its name in
// the dataset's list, shading) and no bounds.
ElevationBrief briefOfQuestion(const FilterInputs& question, const FacadeDataset& dataset);

// What a row of the elevations shows of its brief: "Same as the main
// window", or what its own ticks, glazing type, shading and bounds ask
// ("Peak cooling ≤ 80; at least daylight factor 3"), "no criteria" when
// none.
QString briefSummary(const std::optional<ElevationBrief>& brief);

// A number as typed (an area, a bound's value): finite, in the user's
// notation or with a decimal point.
std::optional<double> readTypedNumber(const QString& text);
// Why the value of bound `position` (from 1) on the criterion labelled
// `label` cannot be read, or none.
std::optional<QString> boundProblem(int position, const QString& label, const QString& text);

// Gives elevation `row` its own brief, or the main window's question when
// none, as one step; nothing when the building has no such row.
void setElevationBrief(ProjectModel& model, int row, const std::optional<ElevationBrief>& brief);

}  // namespace building
}  // namespace vitrana
