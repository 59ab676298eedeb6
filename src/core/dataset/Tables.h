#pragma once

#include "core/dataset/OptionNumbers.h"
#include "core/dataset/Options.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace vitrana {

class FacadeDataset;

// Figures by option number and orientation code (1..8), stored with the
// eight figures of one option together, options in ascending number. Only
// FacadeDataset writes it; everyone else reads through operator().
class OrientationTable {
public:
    double operator()(int option, int orientation) const { return m_values[index(option, orientation)]; }

private:
    friend class FacadeDataset;

    void reset(std::shared_ptr<const OptionNumbers> numbers)
    {
        m_values.assign(numbers->count() * OrientationCount, 0.0);
        m_numbers = std::move(numbers);
    }
    std::size_t index(int option, int orientation) const
    {
        assert(isOrientationCode(orientation));
        return m_numbers->position(option) * OrientationCount + static_cast<std::size_t>(orientation - 1);
    }
    void set(int option, int orientation, double value) { m_values[index(option, orientation)] = value; }

    std::shared_ptr<const OptionNumbers> m_numbers;
    std::vector<double> m_values;
};

// One figure per option number.
template <typename T> class OptionTable {
public:
    T operator()(int option) const { return m_values[m_numbers->position(option)]; }

private:
    friend class FacadeDataset;

    void reset(std::shared_ptr<const OptionNumbers> numbers)
    {
        m_values.assign(numbers->count(), T{});
        m_numbers = std::move(numbers);
    }
    void set(int option, T value) { m_values[m_numbers->position(option)] = value; }

    std::shared_ptr<const OptionNumbers> m_numbers;
    std::vector<T> m_values;
};

}  // namespace vitrana
