/*
 * Keeps pass flags by position in a shared list of option numbers, so flag i belongs to the i-th
 * number.
 */
#include "core/selection/PassFlags.h"

#include <algorithm>

namespace vitrana {

// m_numbers is declared before m_flags and so is already set when its count sizes the flags; the
// pointer must not be null.
PassFlags::PassFlags(std::shared_ptr<const OptionNumbers> optionNumbers)
    : m_numbers(std::move(optionNumbers)), m_flags(m_numbers->count(), 0)
{
}

PassFlags::PassFlags(std::span<const int> optionNumbers)
    : PassFlags(std::make_shared<const OptionNumbers>(std::vector<int>(optionNumbers.begin(), optionNumbers.end())))
{
}

int PassFlags::passingCount() const { return static_cast<int>(std::count(m_flags.begin(), m_flags.end(), 1)); }

std::vector<int> PassFlags::passingOptions() const
{
    std::vector<int> options;
    // A default-constructed object has no number list, and so no passing options.
    if (!m_numbers)
        return options;
    const std::span<const int> numbers = m_numbers->all();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (m_flags[i] == 1)
            options.push_back(numbers[i]);
    }
    return options;
}

}  // namespace vitrana
