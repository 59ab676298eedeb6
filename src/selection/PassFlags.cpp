#include "PassFlags.h"

namespace vitrana {

int PassFlags::passingCount() const
{
    int count = 0;
    for (int option = 1; option <= OptionCount; ++option)
        count += passes(option) ? 1 : 0;
    return count;
}

std::vector<int> PassFlags::passingOptions() const
{
    std::vector<int> options;
    for (int option = 1; option <= OptionCount; ++option) {
        if (passes(option))
            options.push_back(option);
    }
    return options;
}

}  // namespace vitrana
