#pragma once

#include <array>

namespace vitrana {

// A term of the definitions sheet and what it means.
struct Definition {
    const char* term;
    const char* text;
};

const std::array<Definition, 7>& definitions();

}  // namespace vitrana
