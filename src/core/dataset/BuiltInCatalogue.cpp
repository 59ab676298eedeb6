// The option catalogue: name, glazing type code, shading code, average
// daylight factor (%), façade cost (£/m² façade area) and cost index
// (base 100 = option 5).
#include "core/dataset/BuiltInCatalogue.h"

#include <cassert>
#include <iterator>

namespace vitrana {
namespace {

// A line's place is its option number, and the per-orientation figures follow the same order, so a
// line put in or moved here renumbers the options after it and needs the same change there. The
// index is stored, not computed: it is the cost over option 5's £415, times 100 and rounded, so
// 615 gives 148.2, kept as 148, and 472 gives 113.7, kept as 114. A new cost needs its index
// changed by hand, and a new cost for option 5 changes them all.
const CatalogueEntry kCatalogue[] = {
    {"Historic 2750mm Height DGU", 1, 1, 7.37, 400, 96},
    {"Historic 3200mm Height DGU", 1, 1, 8.91, 400, 96},
    {"Body Tinted 3200mm Height DGU", 1, 1, 6.64, 412, 99},
    {"Hard Coat Low-E 2750mm Height DGU", 1, 1, 6.74, 415, 100},
    {"Hard Coat Low-E 3200mm Height DGU (Benchmark)", 1, 1, 8.16, 415, 100},
    {"Hard Coat Low-E 3850mm Height DGU", 1, 1, 9.36, 415, 100},
    {"Soft Coat Low-E Neutral 3200mm Height DGU", 1, 1, 8.69, 425, 102},
    {"High Performance Solar Control 3200mm Height DGU", 1, 1, 7.14, 470, 113},
    {"Reflective Solar Control 3200mm Height DGU", 1, 1, 2.34, 450, 108},
    {"Hard Coat Low-E Fritted 3200mm Height DGU", 1, 1, 4.93, 450, 108},
    {"Hard Coat Low-E 2/3 Height DGU", 1, 1, 6.22, 415, 100},
    {"Hard Coat Low-E 1/3 Height DGU", 1, 1, 4.56, 415, 100},
    {"Hard Coat Low-E 3200mm Height DGU With Argon", 1, 1, 8.16, 423, 102},
    {"Hard Coat Low-E 3200mm Height DGU With Krypton", 1, 1, 8.16, 472, 114},
    {"Hard Coat Low-E 3200mm Height DGU; Solid Louvres", 1, 2, 2.7, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; Perforated Louvres", 1, 2, 2.73, 645, 155},
    {"Hard Coat Low-E 3200mm Height DGU; Glass Louvres", 1, 2, 3.2, 815, 196},
    {"Hard Coat Low-E 3200mm Height DGU; 15° Louvres", 1, 2, 1.76, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; 30° Louvres", 1, 2, 1.12, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; 45° Louvres", 1, 2, 0.86, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; 60° Louvres", 1, 2, 0.83, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; 75° Louvres", 1, 2, 1.02, 615, 148},
    {"Hard Coat Low-E 3200mm Height DGU; Overhangs", 1, 2, 3.26, 555, 134},
    {"Hard Coat Low-E 3200mm Height DGU; Vertical Fins", 1, 2, 4.23, 625, 151},
    {"Hard Coat Low-E 3200mm Height DGU; Motorised Louvres", 1, 2, 2.7, 675, 163},
    {"Hard Coat Low-E 3200mm Height DGU; Internal Blinds", 1, 2, 1.07, 440, 106},
    {"3850mm Height NDSF; Clear Outer", 2, 1, 6.8, 765, 184},
    {"3850mm Height NDSF; Colour Laminated Outer", 2, 1, 4.51, 775, 187},
    {"3850mm Height NDSF; Acid Etched Outer", 2, 1, 6.8, 790, 190},
    {"3850mm Height NDSF; Fritted Outer", 2, 1, 4.09, 790, 190},
    {"3850mm Height NDSF; Interstitial Blinds", 2, 2, 2.11, 800, 193},
    {"3850mm Height NDSF; Interstitial Louvres", 2, 2, 2.2, 815, 196},
    {"Narrow 3850mm Height NDSF; Fritted Outer", 3, 1, 4.64, 640, 154},
    {"Narrow 3850mm Height NDSF; Interstitial Blinds", 3, 2, 2.1, 650, 157},
    {"Narrow 3850mm Height MDSF; Clear Outer", 3, 1, 7.73, 615, 148},
    {"Narrow 3850mm Height MDSF; Interstitial Blinds", 3, 2, 1.77, 650, 157},
    {"High Performance Structural Triple Glazed 3850mm Height TGU", 4, 1, 7.19, 700, 169},
};

// The option every cost index refers to.
constexpr int kBenchmarkOption = 5;

}  // namespace

// The span takes its length from the array, so N follows the lines above, and it stays valid for
// the whole run.
std::span<const CatalogueEntry> catalogue() { return kCatalogue; }

// The reference is to the static table itself, so callers may keep it.
const CatalogueEntry& catalogueEntry(int option)
{
    // The caller must pass 1..N; this is an assertion, which NDEBUG compiles out. The test against
    // 1 comes first so that no negative number reaches the unsigned cast.
    assert(option >= 1 && static_cast<std::size_t>(option) <= std::size(kCatalogue));
    // Option 1 is element 0, and the benchmark, option 5, is element 4.
    return kCatalogue[static_cast<std::size_t>(option - 1)];
}

// A bare line number, tied to the table by position alone: it has to move with the benchmark's
// line.
int builtInBenchmarkOption() { return kBenchmarkOption; }

}  // namespace vitrana
