#pragma once

#include "Options.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace vitrana {

// One flag per option number: 1 when the option passed the last filter run.
// Flags start unset (0), which every reader takes as not passing.
class PassFlags {
public:
    bool passes(int option) const { return m_flags[index(option)] == 1; }
    void set(int option, bool passed) { m_flags[index(option)] = passed ? 1 : 0; }
    int passingCount() const;
    // The passing option numbers, ascending.
    std::vector<int> passingOptions() const;

private:
    static std::size_t index(int option)
    {
        assert(isOptionNumber(option));
        return static_cast<std::size_t>(option - 1);
    }

    std::array<std::uint8_t, OptionCount> m_flags{};
};

}  // namespace vitrana
