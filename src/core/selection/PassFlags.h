#pragma once

#include "core/dataset/OptionNumbers.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vitrana {

// One flag per option of a dataset: 1 when the option passed the last
// filter run. Flags start unset (0), which every reader takes as not
// passing; so does a number the dataset does not hold.
class PassFlags {
public:
    PassFlags() = default;
    explicit PassFlags(std::shared_ptr<const OptionNumbers> optionNumbers);
    explicit PassFlags(std::span<const int> optionNumbers);

    bool passes(int option) const
    {
        return m_numbers && m_numbers->contains(option) && m_flags[m_numbers->position(option)] == 1;
    }
    // Sets the flag of an option of the dataset.
    void set(int option, bool passed) { m_flags[m_numbers->position(option)] = passed ? 1 : 0; }
    int passingCount() const;
    // The passing option numbers, ascending.
    std::vector<int> passingOptions() const;

private:
    std::shared_ptr<const OptionNumbers> m_numbers;
    std::vector<std::uint8_t> m_flags;
};

}  // namespace vitrana
