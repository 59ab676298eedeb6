/*
 * Holds a fixed glossary of façade and daylight terms, each paired with its meaning, and hands it
 * out as one shared read-only array.
 */
#include "core/dataset/Definitions.h"

namespace vitrana {

const std::array<Definition, 7>& definitions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The length 7 is part of the type here and in the header: an eighth entry won't
    // compile until both change, while a missing one would leave null pointers at the end.
    static const std::array<Definition, 7> terms = {{
        {"DGU:", "Double Glazed Unit"},
        {"TGU:", "Triple Glazed Unit"},
        {"NDSF:", "Naturally-Vented Double Skin Facades, with double glazed inner skin, single glazed outer skin"},
        {"MDSF:",
         "Mechanically-Vented Double Skin Facades, with single glazed inner skin, and double glazed outer skin."},
        {"Daylight Factor:",
         "The illuminance received at a point indoors, from a sky of known or assumed luminance distribution, "
         "expressed as a percentage of the horizontal illuminance outdoors from an unobstructed hemisphere of the "
         "same sky."},
        {"Uniformity:", "Ratio of the minimum localised daylight factor in the space to its average daylight factor."},
        {"View Factor:",
         "A measure of occupant visual engagement with the external environment, defined as the percentage of the "
         "sky (or horizon) visible to the occupant seated within the internal space, via a window or opening. This "
         "can be weighted to emphasize the greater importance of engagement with the external sky line and horizon, "
         "as compared to the sky alone."},
    }};
    return terms;
}

}  // namespace vitrana
