#pragma once

#include "core/dataset/FacadeDataset.h"

#include <array>
#include <optional>
#include <string_view>

namespace vitrana {

// The figures of an option's life a dataset may bring as columns of its
// own, in the order the appraisal lists what a dataset leaves out.
enum class LifeFigure { EmbodiedCarbon, EndOfLifeCarbon, ServiceLife, MaintenanceCost };
inline constexpr std::size_t LifeFigureCount = 4;

// A life figure as a dataset's column names it, with the unit and the
// direction a column headed by the bare key takes.
struct LifeFigureColumn {
    LifeFigure figure;
    std::string_view field;
    std::string_view unit;
    bool higherIsBetter;
};
const std::array<LifeFigureColumn, LifeFigureCount>& lifeFigureColumns();

// The figure a column headed by a bare key gives, when the key is a life
// figure's.
std::optional<OwnFigure> lifeFigureNamed(std::string_view field);

}  // namespace vitrana
