#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

namespace vitrana {

// The option numbers of a dataset, ascending, and the position of each in
// the dataset's tables. Numbers 1..N in a row, as the compiled-in options
// have them, are found by arithmetic; any other set by a binary search.
class OptionNumbers {
public:
    OptionNumbers() = default;
    // Throws std::invalid_argument unless the numbers are positive, distinct
    // and ascending.
    explicit OptionNumbers(std::vector<int> ascending);
    // The numbers 1..count.
    static OptionNumbers firstN(int count);

    std::size_t count() const { return m_numbers.size(); }
    std::span<const int> all() const { return m_numbers; }
    bool contains(int number) const
    {
        if (m_consecutiveFromOne)
            return number >= 1 && number <= static_cast<int>(m_numbers.size());
        return std::binary_search(m_numbers.begin(), m_numbers.end(), number);
    }
    // The position of a number the set contains.
    std::size_t position(int number) const
    {
        assert(contains(number));
        if (m_consecutiveFromOne)
            return static_cast<std::size_t>(number - 1);
        return static_cast<std::size_t>(std::lower_bound(m_numbers.begin(), m_numbers.end(), number)
                                        - m_numbers.begin());
    }

private:
    std::vector<int> m_numbers;
    bool m_consecutiveFromOne = true;
};

}  // namespace vitrana
