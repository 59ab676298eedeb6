#pragma once

#include "Options.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vitrana {

// One line of the option catalogue: the figures that do not vary with
// orientation.
struct CatalogueEntry {
    std::string_view name;
    std::int16_t glazingType;
    std::int16_t shading;
    double daylightFactor;
    std::int16_t cost;
    std::int16_t costIndex;
};

const std::array<CatalogueEntry, OptionCount>& catalogue();

// The catalogue line of option 1..37.
const CatalogueEntry& catalogueEntry(int option);

}  // namespace vitrana
