#pragma once

#include <array>
#include <string_view>

namespace vitrana {

// Orientation codes 1..8 are positions in this list, counted from 1.
inline constexpr int OrientationCount = 8;
inline constexpr std::array<std::string_view, OrientationCount> OrientationNames = {
    "North", "North East", "East", "South East", "South", "South West", "West", "North West"};

// The compiled-in glazing types: codes 1..4 are positions in this list,
// counted from 1. The trailing blank of the first entry is part of the text
// the window shows.
inline constexpr std::array<std::string_view, 4> GlazingTypeEntries = {"Double Glazed ", "Vented Façade (500mm)",
                                                                       "Vented Façade (250mm)", "Triple Glazed"};

// Shading codes held by GlzShding.
inline constexpr int WithoutShading = 1;
inline constexpr int WithShading = 2;

constexpr bool isOrientationCode(int code) { return code >= 1 && code <= OrientationCount; }

constexpr std::string_view orientationName(int code) { return OrientationNames.at(code - 1); }

}  // namespace vitrana
