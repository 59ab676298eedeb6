#include "PassFlags.h"

namespace vitrana {

int PassFlags::passingCount() const
{
    int count = 0;
    for (int option = 1; option <= OptionCount; ++option)
        count += passes(option) ? 1 : 0;
    return count;
}

}  // namespace vitrana
