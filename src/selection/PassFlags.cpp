/*
 * Holds a pass flag for each option number it was built with, and counts or lists those whose flag
 * is 1.
 */
#include "PassFlags.h"

#include <algorithm>

namespace vitrana {

PassFlags::PassFlags(std::span<const int> optionNumbers)
    : m_numbers(std::vector<int>(optionNumbers.begin(), optionNumbers.end())), m_flags(optionNumbers.size(), 0)
{
}

int PassFlags::passingCount() const { return static_cast<int>(std::count(m_flags.begin(), m_flags.end(), 1)); }

std::vector<int> PassFlags::passingOptions() const
{
    std::vector<int> options;
    const std::span<const int> numbers = m_numbers.all();
    // Number i belongs to flag i, so both sequences must keep the same length and order.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (m_flags[i] == 1)
            options.push_back(numbers[i]);
    }
    return options;
}

}  // namespace vitrana
