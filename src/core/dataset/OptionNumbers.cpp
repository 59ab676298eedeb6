/*
 * Validates a set of option numbers and notes whether position lookups can use arithmetic.
 */
#include "core/dataset/OptionNumbers.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vitrana {

OptionNumbers::OptionNumbers(std::vector<int> ascending) : m_numbers(std::move(ascending))
{
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        if (m_numbers[i] < 1 || (i > 0 && m_numbers[i] <= m_numbers[i - 1]))
            throw std::invalid_argument("option numbers must be positive, distinct and ascending");
    }
    // Positive, distinct and ascending numbers end at their count only when they are 1..N: {1, 2,
    // 3} does, {1, 2, 4} does not.
    m_consecutiveFromOne = m_numbers.empty() || m_numbers.back() == static_cast<int>(m_numbers.size());
}

OptionNumbers OptionNumbers::firstN(int count)
{
    // A negative count gives an empty set.
    std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return OptionNumbers(std::move(numbers));
}

}  // namespace vitrana
