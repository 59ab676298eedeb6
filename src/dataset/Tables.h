#pragma once

#include "Options.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace vitrana {

class FacadeDataset;

// Figures by option number (1..37) and orientation code (1..8), stored with
// the eight figures of one option together. Only FacadeDataset's loaders
// write it; everyone else reads through operator().
class OrientationTable {
public:
    double operator()(int option, int orientation) const { return m_values[index(option, orientation)]; }

private:
    friend class FacadeDataset;

    static std::size_t index(int option, int orientation)
    {
        assert(isOptionNumber(option) && isOrientationCode(orientation));
        return static_cast<std::size_t>((option - 1) * OrientationCount + (orientation - 1));
    }
    void set(int option, int orientation, double value) { m_values[index(option, orientation)] = value; }

    std::array<double, OptionCount * OrientationCount> m_values{};
};

// One figure per option number (1..37).
template <typename T> class OptionTable {
public:
    T operator()(int option) const { return m_values[index(option)]; }

private:
    friend class FacadeDataset;

    static std::size_t index(int option)
    {
        assert(isOptionNumber(option));
        return static_cast<std::size_t>(option - 1);
    }
    void set(int option, T value) { m_values[index(option)] = value; }

    std::array<T, OptionCount> m_values{};
};

}  // namespace vitrana
