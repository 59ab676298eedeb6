#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vitrana {

// One line of the compiled-in option catalogue: the figures that do not
// vary with orientation. Option numbers run 1..N in catalogue order.
struct CatalogueEntry {
    std::string_view name;
    std::int16_t glazingType;
    std::int16_t shading;
    double daylightFactor;
    std::int16_t cost;
    std::int16_t costIndex;
};

std::span<const CatalogueEntry> catalogue();

// The catalogue line of a compiled-in option number.
const CatalogueEntry& catalogueEntry(int option);

// The compiled-in option every cost index refers to.
int builtInBenchmarkOption();

}  // namespace vitrana
