#pragma once

#include "core/dataset/FacadeDataset.h"

namespace vitrana::test {

// Options 5 (the benchmark), 8 and 12 of the built-in dataset, with its
// glazing types: a dataset that lacks most shortlisted options.
inline FacadeDataset threeOptions()
{
    const FacadeDataset builtIn = FacadeDataset::loaded();
    std::vector<OptionRecord> records;
    for (int option : {5, 8, 12})
        records.push_back(builtIn.record(option));
    return FacadeDataset::fromRecords(records, builtIn.glazingTypes(), 5);
}

}  // namespace vitrana::test
